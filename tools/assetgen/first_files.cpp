#include "first_files.h"

#include <iconv.h>

#include <QFile>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

namespace {

struct FirstFile {
  const char* name;
  int minLines;  // the items the programs read from it
};

constexpr FirstFile kFirstFiles[] = {
    {"class1.dat", 40}, {"critical.bin", 37}, {"12text.dll", 54}, {"class2.dat", 35},
    {"zordz1.dat", 35}, {"zordz2.dat", 35},   {"zorsz1.dat", 35}, {"zorsz2.dat", 35},
    {"value.zor", 12},  {"menu.dll", 39},
};

std::string ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("cannot read " + path.toStdString());
  return file.readAll().toStdString();
}

// The source's lines: split at LF (a CR before it is dropped), no item after a final line end.
std::vector<std::string> SplitLines(std::string text) {
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Replaces every {Name} by its value; an unknown name or an unclosed brace is an error.
std::string Substitute(const std::string& line, const std::map<std::string, std::string>& values,
                       const std::string& where) {
  std::string out;
  size_t i = 0;
  while (true) {
    const size_t open = line.find('{', i);
    if (open == std::string::npos) {
      out += line.substr(i);
      return out;
    }
    const size_t close = line.find('}', open);
    if (close == std::string::npos) throw std::runtime_error(where + ": unclosed '{'");
    const std::string key = line.substr(open + 1, close - open - 1);
    const auto it = values.find(key);
    if (it == values.end()) throw std::runtime_error(where + ": unknown value {" + key + "}");
    out += line.substr(i, open - i) + it->second;
    i = close + 1;
  }
}

// UTF-8 to GBK; a character that GBK cannot hold is an error, never silently replaced.
std::string ToGbk(const std::string& utf8, const std::string& where) {
  iconv_t cd = iconv_open("GBK", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv has no GBK converter");
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  char* o = out.data();
  size_t outLeft = out.size();
  const size_t result = iconv(cd, &in, &inLeft, &o, &outLeft);
  iconv_close(cd);
  if (result != 0 || inLeft != 0)
    throw std::runtime_error(where + ": not representable in GBK (or not UTF-8)");
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

void WriteFirstFiles(const QString& assetsDir, const QString& outDir, const QDate& assemblyDate) {
  // Week 1 of the first term begins on the Monday of the week the folder is assembled, so the
  // week number turns over on Mondays like the timetable's columns.
  const QDate termStart = assemblyDate.addDays(1 - assemblyDate.dayOfWeek());
  const std::map<std::string, std::string> values = {
      {"EmptyCellText", std::string(8, ' ')},
      {"TermStart", termStart.toString("yyyy-M-d").toStdString()},
      {"AssemblyYear", std::to_string(assemblyDate.year())},
      {"AssemblyMonth", std::to_string(assemblyDate.month())},
      {"AssemblyDay", std::to_string(assemblyDate.day())},
  };
  for (const FirstFile& f : kFirstFiles) {
    const QString source = assetsDir + "/store/" + f.name + ".txt";
    const std::vector<std::string> lines = SplitLines(ReadAll(source));
    if (static_cast<int>(lines.size()) < f.minLines)
      throw std::runtime_error(source.toStdString() + ": " + std::to_string(lines.size()) +
                               " lines, at least " + std::to_string(f.minLines) + " needed");
    std::string gbk;
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string where = source.toStdString() + ":" + std::to_string(i + 1);
      gbk += ToGbk(Substitute(lines[i], values, where), where);
      gbk += "\r\n";
    }
    const QString target = outDir + "/" + f.name;
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(gbk.data(), static_cast<qint64>(gbk.size())) != static_cast<qint64>(gbk.size()))
      throw std::runtime_error("cannot write " + target.toStdString());
  }
}

}  // namespace assetgen
