#pragma once

// Answers every message box that opens while it lives, as a pupil would:
// from a zero-time timer once the box's own event loop runs, by pressing one
// of its buttons, Escape or Return, or by closing the box. So a modal box
// never blocks the program that drives the window.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <vector>

// What a box said as it opened.
struct SeenBox {
  QString name;  // VERTISO's boxes are "VertisoMessage" and "VertisoQuestion"
  QString title;
  QString text;
  QStringList buttons;
  std::size_t index = 0;      // how many boxes opened before it, since the answerer began
  QPointer<QMessageBox> box;  // the box itself, while it lives

  bool IsQuestion() const { return name == QLatin1String("VertisoQuestion"); }
  bool IsVertisos() const { return IsQuestion() || name == QLatin1String("VertisoMessage"); }
};

// How a box is answered.
struct BoxReply {
  enum class Way { Button, Escape, Return, CloseBox };

  BoxReply(Way how) : way(how) {}
  // A button, by its text; "" stands for Escape.
  BoxReply(const QString& text) : way(text.isEmpty() ? Way::Escape : Way::Button), button(text) {}
  BoxReply(const char* text) : BoxReply(QString::fromUtf8(text)) {}

  Way way;
  QString button;
};

class BoxAnswerer : public QObject {
 public:
  using Choice = std::function<BoxReply(const SeenBox&)>;
  using Hook = std::function<void(const SeenBox&)>;

  static BoxReply PressFirstButton(const SeenBox& box);
  // "&Non" to the quit question, the first button to any other box.
  static BoxReply DeclineQuestions(const SeenBox& box);

  explicit BoxAnswerer(Choice choose = PressFirstButton);
  ~BoxAnswerer() override;

  // Runs as a box is shown, before its loop starts.
  Hook onShown;
  // Runs inside a box's loop, before it is answered: what happens while it
  // is open, such as ticks.
  Hook whileOpen;

  std::vector<SeenBox> seen;      // oldest first; its user may clear it
  std::vector<QString> troubles;  // what did not go as told; each also fails the running Qt Test
  std::size_t shown = 0;
  std::size_t answered = 0;

  QStringList Texts() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Answer(const SeenBox& record);
  void Reply(QMessageBox& box, const BoxReply& reply);
  void Complain(const QString& trouble);

  Choice choose_;
};
