/*
 * Builds and drives the four picture submenus, one PictureMenu per collection, each configured
 * from its row in kDesigns. Bind registers the collection's labels in order and gives each a hover
 * that highlights it and closes the other picture submenus and the password submenu, and a click
 * that loads the picture into the main window's background, stores its path and marks it in the
 * picture menus. The pointer on the skin marks the current background again with this collection
 * open. PictureSubmenu maps a collection index to its window for the collection menu and the
 * marking code.
 */
#include "menus/picture_menu.h"

#include "app/host_window.h"
#include "app/shell.h"
#include "desktop/pictures.h"
#include "mainwindow/main_window.h"
#include "menus/animal_menu.h"
#include "menus/flower_menu.h"
#include "menus/landscape_menu.h"
#include "menus/love_menu.h"
#include "menus/menu_looks.h"
#include "password/password_menu.h"
#include "store/settings_store.h"

namespace orvenda::ui {

using namespace forms;

namespace {

// One picture submenu as designed. Every item lies at itemLeft, the first firstWidth wide and
// the others itemWidth; the window's load moves them all to the left edge of the menus with
// loadWidth.
struct SubmenuDesign {
  const char* name;
  const char* caption;
  Twips width, height;
  std::optional<Twips> left, top;
  Twips itemLeft, firstWidth, itemWidth, loadWidth;
  // Thirteen slots, indexed by item; shorter lists leave the remaining slots null, and Design
  // reads only the first items_.size().
  std::array<const char*, 13> captions;
};

// clang-format off
const SubmenuDesign kDesigns[kCollectionCount] = {
  {"Form13", "ZorMenu3", 1695, 3735, 6120, 3600, 60, 1575, 1575, 1575,
   {" 百合", " 蒲公英", " 一枝花", " 绿色的回忆 ", " 天蓝色的回忆", " 浅蓝色的回忆", " 玫瑰1", " 玫瑰2", " 玫瑰3", " 春色僚人"}},
  {"Form14", "ZorMenu4", 1575, 1575, 6345, 4275, 60, 1455, 1455, 1455,
   {" 冬日", " 山中小瀑", " 太阳系", " 晨曦"}},
  {"Form15", "ZorMenu5", 1695, 3015, {}, {}, 120, 1575, 1455, 1575,
   {" 奔马1", " 奔马2", " 红耳鸭图", " 凤凰图", " 叶上昆虫1", " 叶上昆虫2", " 仙鹤戏水图", " 雄鹰展翅图"}},
  {"Form16", "ZorMenu6", 1695, 4815, {}, {}, 120, 1575, 1455, 1575,
   {" 好想你", " 寻找你", " 等待你", " 淑女图1 ", " 淑女图2 ", " 淑女图3", " 爱情之花", " 爱情村庄", " 一生陪你", " 绿色的爱情", " 臧青色的爱", " 爱情玫瑰 ", " 爱的枫林"}},
};
// clang-format on

// The other picture submenus that an item hover hides, in this order, before the password
// submenu.
constexpr int kHiddenByItemHover[kCollectionCount][3] = {
    {kLandscapes, kAnimals, kLove},
    {kFlowers, kAnimals, kLove},
    {kLandscapes, kFlowers, kLove},
    {kLandscapes, kAnimals, kFlowers},
};

}  // namespace

// Any index other than 0, 1 or 2 returns the love menu.
PictureMenu& PictureSubmenu(App& app, int collection) {
  switch (collection) {
    case kFlowers:
      return app.FlowerMenu();
    case kLandscapes:
      return app.LandscapeMenu();
    case kAnimals:
      return app.AnimalMenu();
    default:
      return app.LoveMenu();
  }
}

// Item 0 is written first, then item k, then the rest in order; for k = 2 of four items the writes
// go 0, 2, 1, 3. When k is 0 it is written once.
void HighlightOneItem(std::span<forms::Label* const> items, int k) {
  const auto look = [&](int i) {
    if (i == k)
      HighlightMenuItem(*items[i]);
    else
      ResetMenuItem(*items[i]);
  };
  look(0);
  if (k != 0) look(k);
  for (int i = 1; i < static_cast<int>(items.size()); ++i)
    if (i != k) look(i);
}

void ChooseBackgroundPicture(App& app, MenuPicture picture) {
  const std::string path = PicturePath(picture);
  // On a failed load nothing changes: the background, the stored path and the marks stay as they
  // were.
  forms::PictureRef loaded = desktop::LoadFolderPicture(app.desk(), "\\bg" + path);
  if (!loaded) return;
  // The picture is applied before its path is stored, and the marks are written with no collection
  // open.
  app.MainWindow().MainBackground.Picture(std::move(loaded));
  app.Store().SetText(text::BackgroundPicture, path);
  MarkMenuPicture(app, picture.collection, picture.picture, std::nullopt);
}

PictureMenu::PictureMenu(App& app, int collection)
    : Window(app, kDesigns[collection].name), collection_(collection) {
  SkinImage.MouseMove = [this](int b, int s, float x, float y) { PointerOverSkin(b, s, x, y); };
}

void PictureMenu::Bind(std::span<forms::Label> items) {
  for (forms::Label& item : items) {
    // k is the item's 0-based index, read from items_.size() before push_back; the click passes k
    // + 1 because pictures are numbered from 1.
    const int k = static_cast<int>(items_.size());
    item.MouseMove = [this, k](int, int, float, float) { HoverPictureItem(k); };
    item.Click = [this, k] { ChooseBackgroundPicture(app(), {collection_, k + 1}); };
    items_.push_back(&item);
  }
}

void PictureMenu::Design() {
  const SubmenuDesign& d = kDesigns[collection_];
  DesignWindow(MenuWindowDesign(d.caption, d.width, d.height, d.left, d.top));
  // clang-format off
  Place(SkinImage, {.left = 0, .top = 0, .width = d.width, .height = d.height, .stretch = true});
  // Only bound items are placed, so Bind must run before Design. Item 0 takes firstWidth: in the
  // animal menu it is 1575 wide and the rest 1455.
  for (size_t k = 0; k < items_.size(); ++k)
    Place(*items_[k], MenuItemDesign(static_cast<int>(k) + 1, d.itemLeft, k == 0 ? d.firstWidth : d.itemWidth, d.captions[k]));
  // clang-format on
}

// Every item moves to kMenuItemLeft and takes loadWidth, whatever its designed left and width.
void PictureMenu::Form_Load() { LayOutMenuItems(items_, kDesigns[collection_].loadWidth); }

// The current picture marked again once the pointer has left the items, with this window's
// collection open.
void PictureMenu::PointerOverSkin(int, int, float, float) {
  MarkCurrentBackground(app(), CollectionOpen(collection_));
}

void PictureMenu::HoverPictureItem(int k) {
  App& a = app();
  const int nameLine = kPictureCollections[collection_].nameLine;
  StatusHint(a, "^_^您正处在" + a.HostWindow().MenuNameList.List(nameLine) + "图片集合－－" +
                    PictureItem(k).Caption());
  HighlightOneItem(items_, k);
  // The other three picture submenus hide in kHiddenByItemHover's order, then the password
  // submenu; this window stays shown.
  for (int other : kHiddenByItemHover[collection_]) PictureSubmenu(a, other).Hide();
  a.PasswordMenu().Hide();
}

}  // namespace orvenda::ui
