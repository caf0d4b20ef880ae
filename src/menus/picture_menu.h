// The picture submenus: one window per picture collection, one item per picture; a click makes
// the picture the main window's background. The four windows share this one design and these
// routines, driven by their collection's row of data.
#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "menus/picture_collections.h"

namespace orvenda::ui {

class PictureMenu : public Window {
 public:
  forms::Image SkinImage{*this, "Image1"};

  // The collection this window lists (kFlowers ... kLove).
  int Collection() const { return collection_; }
  // The picture items in label order: item k (0 for the first) stands for picture k + 1.
  std::span<forms::Label* const> Items() const { return items_; }
  forms::Label& PictureItem(int k) const { return *items_[k]; }

  // The pointer on item k: the hint names the collection and the picture, the item is
  // highlighted and the window's other items idle, the other picture submenus and the password
  // submenu are hidden.
  void HoverPictureItem(int k);

 protected:
  PictureMenu(App& app, int collection);
  // Takes the window's items, Label1 to LabelN, once they exist.
  void Bind(std::span<forms::Label> items);
  void Design() override;
  void Form_Load() override;

 private:
  void PointerOverSkin(int button, int shift, float x, float y);
  int collection_;
  std::vector<forms::Label*> items_;
};

// Label1 to LabelN of a window, in this order.
// Makes the picture the main window's background: the file below the program folder's bg folder
// is loaded first, and only when it loads is the background replaced, its relative path stored as
// the background picture and the picture marked in all picture menus. A picture that does not
// load changes nothing.
void ChooseBackgroundPicture(App& app, MenuPicture picture);

// Item k of a menu highlighted and the others idle, written the first item first, then item k,
// then the others in order.
void HighlightOneItem(std::span<forms::Label* const> items, int k);

// The picture submenu of a collection.
PictureMenu& PictureSubmenu(App& app, int collection);

template <size_t N>
std::array<forms::Label, N> NumberedLabels(forms::Form& window) {
  return [&]<size_t... I>(std::index_sequence<I...>) {
    return std::array<forms::Label, N>{{forms::Label{window, "Label" + std::to_string(I + 1)}...}};
  }
  (std::make_index_sequence<N>{});
}

// The picture submenu of one collection, its items declared after the skin (beneath them).
template <int C>
class PictureMenuOf : public PictureMenu {
 public:
  static constexpr size_t kItems = kPictureCollections[C].pictures;
  explicit PictureMenuOf(App& app) : PictureMenu(app, C) { Bind(PictureItems); }
  std::array<forms::Label, kItems> PictureItems = NumberedLabels<kItems>(*this);
};

}  // namespace orvenda::ui
