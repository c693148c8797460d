#pragma once

#include <QWidget>

// A flat panel framed by up to two bevels with a border between them, drawn
// the way the exercise's window was designed: a raised outer bevel, a gap in
// the panel's colour, then a lowered inner one.
class BevelPanel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(Bevel outerBevel READ outerBevel WRITE setOuterBevel)
  Q_PROPERTY(Bevel innerBevel READ innerBevel WRITE setInnerBevel)
  Q_PROPERTY(int bevelWidth READ bevelWidth WRITE setBevelWidth)
  Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)

 public:
  enum Bevel { None, Raised, Lowered };
  Q_ENUM(Bevel)

  explicit BevelPanel(QWidget* parent = nullptr);

  Bevel outerBevel() const { return outer_; }
  void setOuterBevel(Bevel bevel);
  Bevel innerBevel() const { return inner_; }
  void setInnerBevel(Bevel bevel);
  int bevelWidth() const { return bevelWidth_; }
  void setBevelWidth(int width);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int width);

  // Marks the panel as holding the keyboard focus: the border and the inner
  // bevel are drawn as one ring in the highlight colour, leaving whatever
  // the panel holds untouched.
  bool focusMarked() const { return focusMarked_; }
  void setFocusMarked(bool marked);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Bevel outer_ = Raised;
  Bevel inner_ = None;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  bool focusMarked_ = false;
};
