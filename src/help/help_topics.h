// The help program's ten topics, in list order: the topic label's caption, tooltip and size, the
// hint its hover writes, and the text of its panel.
#pragma once

#include <array>
#include <string>

namespace orvenda::tindrel {

struct HelpTopic {
  const char* caption;
  const char* toolTip;
  float width, height;  // the label's design size in twips
  bool autoSize;        // sized to its text
  const char* hint;     // written into the status label by the hover
  int panel;            // the panel its click shows: 0 for Label24, 1 to 9 for Label36 to Label44
};

inline constexpr int kTopicCount = 10;

extern const std::array<HelpTopic, kTopicCount> kHelpTopics;

// The text of panel p (0 for Label24, 1 to 9 for Label36 to Label44): its paragraphs joined by
// the paragraph break, LF then CR.
std::string PanelText(int p);

}  // namespace orvenda::tindrel
