#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "exercise_session.h"

namespace Ui {
class TForm1;
}
class ChronoTimer;
class WindowBoard;
class WindowControls;

// The exercise's one window. Its controls hold the exercise's state; the
// handlers below pass the pupil's actions on to the pupil's session, which
// applies the exercise's rules. They are public so that tests and
// benchmarks can drive them as the events do.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // A seed replays the same deals; without one, each run starts afresh.
  explicit TForm1(QWidget* parent = nullptr, std::optional<std::uint32_t> seed = std::nullopt);
  ~TForm1() override;

  void FormCreate();
  void FormResize();
  void FormCloseQuery(bool& CanClose);
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void DrawTriplet();
  void TableauBleuMouseDown(int X, int Y);
  void TableauBleuMouseMove(int X, int Y);
  void TableauBleuMouseUp();
  // A finger or a pen: it grabs with a finger's reach, then moves and lets go
  // as the mouse does; a touch the system cancels lets go without judging.
  void TableauBleuTouchDown(int X, int Y);
  void TableauBleuTouchCancel();
  // Keys pressed while the board has the focus.
  void TableauBleuKeyDown(int Key, Qt::KeyboardModifiers Shift, bool Repeated);
  void TimerChronoTimer();

  const vertiso::TBoard& Board() const { return session_->Board(); }
  ChronoTimer* TimerChrono() const { return timerChrono_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void ConnectEvents();

  std::unique_ptr<Ui::TForm1> ui_;
  ChronoTimer* timerChrono_;
  std::optional<std::uint32_t> seed_;
  std::unique_ptr<WindowControls> controls_;
  std::unique_ptr<WindowBoard> board_;
  std::unique_ptr<vertiso::ExerciseSession> session_;  // Triplet, TraceColor and DragIndex
  int FixedWidth = 0;
  int FixedHeight = 0;
  bool buildingControls_ = false;
  bool deliveringRelease_ = false;  // the last button's release, on its way to the board
};
