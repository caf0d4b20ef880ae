// Controls that draw: the frame that holds other controls, the image, the shape and the line.
#pragma once

#include <string>

#include "forms/control_base.h"

namespace orvenda::forms {

// A container: the form's hit-testing treats controls whose container is this frame as its
// children, and the form's tab order skips frames.
class Frame : public Control {
 public:
  Frame(Form& f, std::string name);
  const std::string& Caption() const;
  void Caption(std::string v);
  int BorderStyle() const;
  void BorderStyle(int v);
  const std::string& PeekCaption() const { return caption_; }
  int PeekBorderStyle() const { return borderStyle_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;

 private:
  std::string caption_;
  // ResetToDefaults restores this same value.
  int borderStyle_ = 1;
};

// Its Picture setter and rereads resize it to the picture unless Stretch is on.
class Image : public Control {
 public:
  Image(Form& f, std::string name);
  PictureRef Picture() const;
  void Picture(PictureRef v);  // nullptr clears it
  bool Stretch() const;
  void Stretch(bool v);
  int BorderStyle() const;
  void BorderStyle(int v);
  PictureRef PeekPicture() const { return picture_; }
  bool PeekStretch() const { return stretch_; }
  int PeekBorderStyle() const { return borderStyle_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;
  // Called for any picture that was read again; the image acts only when the picture is its own.
  void PictureReread(const forms::Picture& picture) override;

 private:
  // An image that does not stretch takes the size of a picture that can be read.
  void TakePictureSize();
  // A shared reference; empty means no picture.
  PictureRef picture_;
  bool stretch_ = false;
  int borderStyle_ = 0;
};

class Shape : public Control {
 public:
  Shape(Form& f, std::string name);
  ShapeKind Kind() const;
  void Kind(ShapeKind v);
  Color BorderColor() const;
  void BorderColor(Color v);
  int BorderWidth() const;
  void BorderWidth(int v);
  int FillStyle() const;
  void FillStyle(int v);
  Color FillColor() const;
  void FillColor(Color v);
  int BackStyle() const;
  void BackStyle(int v);

  struct State {
    ShapeKind shape = ShapeKind::Rectangle;
    Color borderColor = syscolor::WindowText;
    int borderWidth = 1;
    int fillStyle = 1;  // transparent
    Color fillColor = 0;
    int backStyle = 0;  // transparent
  };
  // A raw read that does not touch the window, like the other Peek members.
  const State& PeekShape() const { return s_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;

 private:
  State s_;
};

class Line : public Control {
 public:
  Line(Form& f, std::string name);
  Twips X1() const;
  void X1(Twips v);
  Twips Y1() const;
  void Y1(Twips v);
  Twips X2() const;
  void X2(Twips v);
  Twips Y2() const;
  void Y2(Twips v);
  Color BorderColor() const;
  void BorderColor(Color v);
  int BorderWidth() const;
  void BorderWidth(int v);

  struct State {
    // All four endpoints default to zero, so a new line is a single point at the origin.
    Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color borderColor = syscolor::WindowText;
    int borderWidth = 1;
  };
  // Raw read without Touch.
  const State& PeekLine() const { return s_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;

 private:
  State s_;
};

}  // namespace orvenda::forms
