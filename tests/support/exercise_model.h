#pragma once

// An independent model of the exercise, written from its rules rather than
// from the program: the phases (ready, running, question open, succeeded,
// timed out), the chronometer, the grab, move and release of a vertex, the
// judge and its messages. It is free of any toolkit so that the random-play
// test of the real window and the fuzz target of the exercise logic share it.
//
// It says what a screen reader is told as the pupil plays: the vertex taken,
// each step of a key, a release that opens no box by its sides, a kind
// obtained, the time left at 20 and 10 seconds and whenever asked, a new
// triangle.
//
// Every modal box the model opens is resolved by a BoxPlan, drawn from a
// caller-supplied source in the order in which the boxes open: how many
// ticks arrive while it is open, then how it is answered. A box takes the
// mouse from the board, so no release can reach the board after it opens:
// the held vertex is let go as the box opens. Nor is a vertex held once every
// button is up.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vmodel {

inline constexpr std::int64_t kBoardWidth = 359;
inline constexpr std::int64_t kBoardHeight = 260;
inline constexpr int kFullCount = 60;

struct Vertex {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const Vertex&, const Vertex&) = default;
};
using Triangle = std::array<Vertex, 3>;  // A, B, C

enum class Phase { Ready, Running, QuestionOpen, Succeeded, TimedOut, Closed, Other };
const char* PhaseName(Phase phase);

enum class Answer { Yes, No, Escape, CloseBox };

// What a teacher may change that the model follows: the count's fullest
// value (twice the seconds given; 0 for no limit) and moving a vertex
// without dragging (a press and a release that barely moved hold it, the
// next press takes it there).
struct Settings {
  int fullCount = kFullCount;
  bool withoutDragging = false;
};

struct BoxPlan {
  int ticks = 0;  // ticks that arrive while the box is open
  Answer answer = Answer::Yes;
};

struct Shown {
  bool question = false;
  std::string text;
  friend bool operator==(const Shown&, const Shown&) = default;
};

// Texts as the pupil reads them, in UTF-8, line breaks as "\n".
namespace text {
inline const std::string kTimeOut =
    "   Tu dois réussir l'exercice en moins de 30 secondes.   \n   RECOMMENCE !";
inline const std::string kTooClose = "   Des points sont trop proches !   ";
inline const std::string kIsosceles = "   C'est un triangle isocèle !   ";
inline const std::string kEquilateral = "   C'est un triangle équilatéral !   ";
inline const std::string kRightAngled = "   C'est un triangle rectangle !   ";
inline const std::string kQuit = "   L'exercice n'est pas terminé,   \n   veux-tu vraiment quitter ?";
std::string Succeeded(int seconds);
std::string TimeOut(int seconds);

// What a screen reader is told.
std::string Held(int number);
std::string Place(int number, const Vertex& v);
std::string Sides(const Triangle& t);
std::string NewTriangle(const Triangle& t);
std::string SecondsLeft(int seconds);
inline const std::string kTimeStopped = "Le temps est arrêté";
inline const std::string kNoLimit = "Pas de limite de temps";
std::string TimeTaken(int seconds);
inline const std::string kTimeUp = "Le temps est écoulé";
inline const std::string kIsoscelesObtained = "Triangle isocèle obtenu";
inline const std::string kEquilateralObtained = "Triangle équilatéral obtenu";
inline const std::string kRightAngledObtained = "Triangle rectangle obtenu";
}  // namespace text

// Rounds to the nearest integer, ties to even.
std::int64_t RoundHalfEven(double value);

// Rounded length of a side, from exact integer arithmetic.
std::int64_t SideLength(const Vertex& p, const Vertex& q);

// The angle facing the longest of three rounded sides, in degrees, by the
// height onto that side; false when the computation meets a negative value
// under a root or a zero divisor.
bool ApexAngle(std::int64_t s1, std::int64_t s2, std::int64_t s3, double& degrees);

class ExerciseModel {
 public:
  using PlanSource = std::function<BoxPlan(bool question)>;

  ExerciseModel(std::int64_t width, std::int64_t height, PlanSource plans, Settings settings = {});

  // A triangle dealt by the program; true when it lies where dealing may put
  // it (every vertex within the margins). The model adopts it either way.
  bool Deal(const Triangle& triangle);

  // Events that reach the board.
  void Press(std::int64_t x, std::int64_t y);
  void Move(std::int64_t x, std::int64_t y);
  void Release();
  // A finger or a pen: it presses with its own reach; it moves and lets go
  // as the mouse does (Move, Release); a cancelled touch lets go unjudged.
  void TouchPress(std::int64_t x, std::int64_t y);
  void TouchCancel();
  // Keys on the board: a vertex's letter (1, 2, 3), an arrow's step, and
  // Space or Enter, which is Release().
  void KeyHold(int number);
  void KeyStep(std::int64_t dx, std::int64_t dy);
  // The pointer's last button goes up, its release reaching the board or
  // not: nothing stays held.
  void LastButtonUp();
  // One 500 ms period ends.
  void Tick();
  // "&Encore": true when a new triangle is dealt (the caller then Deal()s it,
  // and has it told by TellNewTriangle()).
  bool NewExercise();
  void TellNewTriangle();
  // T on the board, not a repeat: the time left is told.
  void AskTime();
  // A request to close the window.
  void CloseRequest();

  bool InDragArea(std::int64_t x, std::int64_t y) const;
  Phase CurrentPhase() const;

  // State, as the window must show it.
  Triangle vertices{};
  int held = 0;
  // The vertex held has no pointer on it (taken by its key, or by a press
  // and a release without dragging): the board marks it while it is held.
  bool heldWithoutPointer = false;
  int Marked() const { return heldWithoutPointer ? held : 0; }
  bool timerOn = false;
  int count = 0;
  bool iso = false, equi = false, rect = false;
  bool closed = false;
  bool questionOpen = false;
  std::vector<Shown> shown;  // boxes opened, oldest first
  std::vector<std::string> said;  // told to a screen reader, oldest first

 private:
  void ShowMessage(const std::string& message);
  void Judge();
  bool Award(bool& flag, const std::string& message, const std::string& obtained);
  void StartRule();
  bool Limited() const { return settings_.fullCount > 0; }
  // A press that held a vertex without dragging: where, and how far the
  // pointer may stray before it drags.
  void NoteTap(std::int64_t x, std::int64_t y, std::int64_t allowed);
  bool TakeMarkedTo(std::int64_t x, std::int64_t y);
  void LetGo();
  void TellHeld();

  std::int64_t width_;
  std::int64_t height_;
  PlanSource plans_;
  Settings settings_;
  bool tapPending_ = false;
  std::int64_t tapX_ = 0, tapY_ = 0, tapAllowed_ = 0;
};

}  // namespace vmodel
