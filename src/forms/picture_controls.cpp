/*
 * Frame, Image, Shape and Line keep their properties in plain fields. Each public getter calls
 * Touch before it reads, and most setters go through Set. ResetToDefaults runs the base reset and
 * then restores the field defaults, and ApplyDesign lays designed values over them through Take.
 * Image also sizes itself to its picture when the picture is set or reread.
 */
#include "forms/picture_controls.h"

#include "forms/form.h"

namespace orvenda::forms {

// ---------------------------------------------------------------- frame, image, shape, line

Frame::Frame(Form& f, std::string name) : Control(f, std::move(name), ControlKind::Frame) {}
const std::string& Frame::Caption() const {
  Touch();
  return caption_;
}
void Frame::Caption(std::string v) { Set(caption_, std::move(v)); }
int Frame::BorderStyle() const {
  Touch();
  return borderStyle_;
}
void Frame::BorderStyle(int v) { Set(borderStyle_, v); }
void Frame::ResetToDefaults() {
  Control::ResetToDefaults();
  caption_.clear();
  // A frame's border defaults to 1, while an image's defaults to 0.
  borderStyle_ = 1;
}
void Frame::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  Take(caption_, p.caption);
  Take(borderStyle_, p.borderStyle);
}

Image::Image(Form& f, std::string name) : Control(f, std::move(name), ControlKind::Image) {}
PictureRef Image::Picture() const {
  Touch();
  return picture_;
}
void Image::Picture(PictureRef v) {
  Touch();
  // Setting a picture always reports a change, even the same one. A nullptr picture leaves the
  // current size as it was, because TakePictureSize returns early.
  picture_ = std::move(v);
  TakePictureSize();
  Changed();
}
void Image::PictureReread(const forms::Picture& picture) {
  Control::PictureReread(picture);
  // Every image hears of any reread picture, so only the image holding that same picture object,
  // compared by address, resizes.
  if (picture_.get() != &picture) return;
  TakePictureSize();
  Changed();
}
void Image::TakePictureSize() {
  // A stretching image keeps its own size, and so does one whose picture can't be read. Otherwise
  // the pixel size is converted to twips and written straight into the base state.
  if (!picture_ || !picture_->Readable() || stretch_) return;
  c_.width = PixelsToTwips(picture_->Now().widthPx);
  c_.height = PixelsToTwips(picture_->Now().heightPx);
}
bool Image::Stretch() const {
  Touch();
  return stretch_;
}
// Turning Stretch off does not resize at once; the picture size is taken on the next Picture set
// or reread.
void Image::Stretch(bool v) { Set(stretch_, v); }
int Image::BorderStyle() const {
  Touch();
  return borderStyle_;
}
void Image::BorderStyle(int v) { Set(borderStyle_, v); }
void Image::ResetToDefaults() {
  Control::ResetToDefaults();
  picture_.reset();
  stretch_ = false;
  borderStyle_ = 0;
}
void Image::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  Take(stretch_, p.stretch);
  Take(borderStyle_, p.borderStyle);
  // The design names a picture that the parent form resolves; no size is taken from it here.
  if (p.picture) picture_ = Parent().DesignPicture(*p.picture);
}

Shape::Shape(Form& f, std::string name) : Control(f, std::move(name), ControlKind::Shape) {}
ShapeKind Shape::Kind() const {
  Touch();
  return s_.shape;
}
void Shape::Kind(ShapeKind v) { Set(s_.shape, v); }
Color Shape::BorderColor() const {
  Touch();
  return s_.borderColor;
}
void Shape::BorderColor(Color v) { Set(s_.borderColor, v); }
int Shape::BorderWidth() const {
  Touch();
  return s_.borderWidth;
}
void Shape::BorderWidth(int v) { Set(s_.borderWidth, v); }
int Shape::FillStyle() const {
  Touch();
  return s_.fillStyle;
}
void Shape::FillStyle(int v) { Set(s_.fillStyle, v); }
Color Shape::FillColor() const {
  Touch();
  return s_.fillColor;
}
void Shape::FillColor(Color v) { Set(s_.fillColor, v); }
int Shape::BackStyle() const {
  Touch();
  return s_.backStyle;
}
void Shape::BackStyle(int v) { Set(s_.backStyle, v); }
void Shape::ResetToDefaults() {
  Control::ResetToDefaults();
  // Reset replaces the whole State with the defaults declared in the header.
  s_ = State{};
}
void Shape::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  Take(s_.shape, p.shape);
  Take(s_.borderColor, p.borderColor);
  Take(s_.borderWidth, p.borderWidth);
  Take(s_.fillStyle, p.fillStyle);
  Take(s_.fillColor, p.fillColor);
  Take(s_.backStyle, p.backStyle);
}

Line::Line(Form& f, std::string name) : Control(f, std::move(name), ControlKind::Line) {}
Twips Line::X1() const {
  Touch();
  return s_.x1;
}
void Line::X1(Twips v) { Set(s_.x1, v); }
Twips Line::Y1() const {
  Touch();
  return s_.y1;
}
void Line::Y1(Twips v) { Set(s_.y1, v); }
Twips Line::X2() const {
  Touch();
  return s_.x2;
}
void Line::X2(Twips v) { Set(s_.x2, v); }
Twips Line::Y2() const {
  Touch();
  return s_.y2;
}
void Line::Y2(Twips v) { Set(s_.y2, v); }
Color Line::BorderColor() const {
  Touch();
  return s_.borderColor;
}
void Line::BorderColor(Color v) { Set(s_.borderColor, v); }
int Line::BorderWidth() const {
  Touch();
  return s_.borderWidth;
}
void Line::BorderWidth(int v) { Set(s_.borderWidth, v); }
void Line::ResetToDefaults() {
  Control::ResetToDefaults();
  // As with Shape, the whole State returns to its declared defaults.
  s_ = State{};
}
void Line::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  Take(s_.x1, p.x1);
  Take(s_.y1, p.y1);
  Take(s_.x2, p.x2);
  Take(s_.y2, p.y2);
  Take(s_.borderColor, p.borderColor);
  Take(s_.borderWidth, p.borderWidth);
}

}  // namespace orvenda::forms
