#include "store/settings_store.h"

#include "app/app.h"
#include "mainwindow/form1.h"
#include "store/line_list_file.h"

namespace orvenda {

forms::ComboBox& StoreList(App& app, int k) {
  ui::Form1& f = app.Form1();
  forms::ComboBox* lists[] = {&f.Combo1, &f.Combo2, &f.Combo3, &f.Combo4,
                              &f.Combo5, &f.Combo6, &f.Combo7, &f.Combo8};
  return *lists[k - 1];
}

void ClearStore(App& app) {
  for (int k = 1; k <= 8; ++k) StoreList(app, k).Clear();
}

void ReadStoreFiles(App& app) {
  for (int k = 1; k <= 8; ++k)
    ReadLineListFile(app.desk(), std::string(kStoreFiles[k - 1]), StoreList(app, k));
}

void LoadStore(App& app) {
  ClearStore(app);
  ReadStoreFiles(app);
}

void SaveStore(App& app) {
  for (int k = 1; k <= 8; ++k)
    WriteLineListFile(app.desk(), std::string(kStoreFiles[k - 1]), StoreList(app, k));
}

}  // namespace orvenda
