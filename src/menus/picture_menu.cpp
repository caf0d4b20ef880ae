#include "menus/picture_menu.h"

#include "menus/menu_looks.h"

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

}  // namespace

PictureMenu::PictureMenu(App& app, int collection)
    : Window(app, kDesigns[collection].name), collection_(collection) {}

void PictureMenu::Bind(std::span<forms::Label> items) {
  for (forms::Label& item : items) items_.push_back(&item);
}

void PictureMenu::Design() {
  const SubmenuDesign& d = kDesigns[collection_];
  DesignWindow(MenuWindowDesign(d.caption, d.width, d.height, d.left, d.top));
  // clang-format off
  Place(SkinImage, {.left = 0, .top = 0, .width = d.width, .height = d.height, .stretch = true});
  for (size_t k = 0; k < items_.size(); ++k)
    Place(*items_[k], MenuItemDesign(static_cast<int>(k) + 1, d.itemLeft, k == 0 ? d.firstWidth : d.itemWidth, d.captions[k]));
  // clang-format on
}

void PictureMenu::Form_Load() { LayOutMenuItems(items_, kDesigns[collection_].loadWidth); }

}  // namespace orvenda::ui
