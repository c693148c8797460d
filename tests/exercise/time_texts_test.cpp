// The texts that say the time the teacher gave: at 30 seconds, word for
// word those of the window's layout and of the page; at 40 seconds and
// without a limit, what the pupil is told instead.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "announcements.h"
#include "chronometer.h"
#include "fake_controls.h"
#include "help_page.h"
#include "messages.h"
#include "time_texts.h"

namespace vertiso {
namespace {

using testing::FakeControls;

// A path that cannot be opened gives an empty string, not an error, so each caller first checks
// that it read something.
std::string FileText(const char* path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Without a setting, the front-ends keep the texts they are laid out with:
// those must be the ones the rules would give.
TEST(DesignsTime, TheLayoutsTextsAreTheRulesTexts) {
  const TimeLimit thirty;
  std::string lines;
  // The lines are joined with a line break between them and none at either end, because the files
  // must hold them as one unbroken block.
  for (const std::string& line : time_texts::InstructionLines(thirty)) lines += (lines.empty() ? "" : "\n") + line;
  const std::string ui = FileText(VERTISO_WINDOW_LAYOUT);
  const std::string page = FileText(VERTISO_PAGE);
  // Stops the test here when a file could not be read; otherwise every search below would fail and
  // hide the real cause.
  ASSERT_FALSE(ui.empty());
  ASSERT_FALSE(page.empty());
  // The closing bracket before the text and the end tag after it pin the whole content: a stray
  // space or extra line in the page's box fails too.
  EXPECT_NE(page.find(">" + lines + "</textarea>"), std::string::npos);
  EXPECT_NE(page.find("aria-description=\"" + time_texts::InstructionSentences(thirty) + "\""), std::string::npos);
  // The same two descriptions stand in both front-ends, but as a string element in the layout and
  // as an attribute in the page.
  for (const std::string& text : {time_texts::ExerciseDescription(thirty), time_texts::TimeBarDescription(thirty)}) {
    EXPECT_NE(ui.find("<string>" + text + "</string>"), std::string::npos) << text;
    EXPECT_NE(page.find("aria-description=\"" + text + "\""), std::string::npos) << text;
  }
  EXPECT_NE(ui.find("<string>" + lines + "</string>"), std::string::npos);
  EXPECT_EQ(time_texts::TimeOut(thirty), messages::kTimeOut);
  // Default settings carry no class number, so the caption is the bare name; the next test sets
  // one and gets the longer form.
  EXPECT_EQ(time_texts::Caption({}), "VERTISO");
}

// The expected texts are written out in full, not built from the functions under test, so a change
// of wording has to be made here too.
TEST(OtherTimes, AreSaidEverywhereTheTimeIs) {
  const TimeLimit forty = TimeLimit::Seconds(40);
  EXPECT_EQ(time_texts::TimeOut(forty), "   Tu dois réussir l'exercice en moins de 40 secondes.   \r   RECOMMENCE !");
  // Index 6 is the seventh line; its trailing space is part of what is compared.
  EXPECT_EQ(time_texts::InstructionLines(forty)[6], "triangles en moins de 40 ");
  EXPECT_EQ(time_texts::InstructionSentences(TimeLimit::None()),
            "Déplace un sommet du triangle ABC, construis l'un des triangles demandés, et relâche le bouton de la "
            "souris. Tu dois réussir les 3 triangles, sans limite de temps.");
  EXPECT_EQ(time_texts::ExerciseDescription(TimeLimit::None()),
            "Exercice de géométrie : construire un triangle isocèle, un triangle équilatéral et un triangle "
            "rectangle, sans limite de temps");
  // The count goes up in half-seconds: 24 is 12 seconds. The limit follows only when there is one,
  // and is 30 when none is passed.
  EXPECT_EQ(announcements::Elapsed(24, forty), "12 secondes sur 40");
  EXPECT_EQ(announcements::Elapsed(24), "12 secondes sur 30");
  EXPECT_EQ(announcements::Elapsed(24, TimeLimit::None()), "12 secondes");
  TeacherSettings classed;
  classed.classNumber = 1234;
  EXPECT_EQ(time_texts::Caption(classed), "VERTISO - classe 1234");
}

// Each edition's help has its own parts only, and says the time given.
TEST(Help, SaysTheTimeGivenOrThatThereIsNoneAndHoldsItsEditionsPartsOnly) {
  const std::string help = FileText(VERTISO_HELP_SOURCE);
  // Makes sure the source does say 30 seconds in this spelling; without it, finding none in the
  // 40-second help below would prove nothing.
  ASSERT_NE(help.find("30&nbsp;secondes"), std::string::npos);
  const std::string desktop = HelpPageFor(help, TimeLimit(), Edition::Desktop);
  const std::string page = HelpPageFor(help, TimeLimit(), Edition::Page);
  EXPECT_NE(desktop.find("vertiso:reglages"), std::string::npos);
  EXPECT_EQ(desktop.find("formulaire-lien"), std::string::npos);
  EXPECT_EQ(page.find("vertiso:reglages"), std::string::npos);
  EXPECT_NE(page.find("formulaire-lien"), std::string::npos);
  EXPECT_NE(desktop.find("Tu as <b>30&nbsp;secondes</b>"), std::string::npos);
  const std::string forty = HelpPageFor(help, TimeLimit::Seconds(40), Edition::Desktop);
  // Both spellings of the pupil's 30 seconds must be gone, while the one written with the numeric
  // entity must stay: that spelling is what keeps a passage out of the replacement.
  EXPECT_EQ(forty.find("30&nbsp;secondes"), std::string::npos);
  EXPECT_EQ(forty.find("30 secondes"), std::string::npos);
  EXPECT_NE(forty.find("Tu as <b>40&nbsp;secondes</b>"), std::string::npos);
  EXPECT_NE(forty.find("30&#160;secondes"), std::string::npos) << "the teacher's part says what the exercise gives";
  EXPECT_NE(HelpPageFor(help, TimeLimit::None(), Edition::Page).find("<b>Sans limite de temps :</b>"),
            std::string::npos);
}

// The moments the time left is told unasked, for each limit.
TEST(OtherTimes, TheTimeLeftIsToldAtItsMoments) {
  const auto moments = [](TimeLimit limit) {
    std::vector<int> at;
    // 600 is the full count of 300 seconds, the longest limit tried here, so no moment of any of
    // these limits is missed.
    for (int count = 0; count <= 600; ++count)
      if (announcements::IsTimeMilestone(count, limit)) at.push_back(count);
    return at;
  };
  // In half-seconds, 30 seconds are full at 60, so 20 and 40 leave 20 and 10 seconds. For 300
  // seconds, full at 600, the counts 480, 560 and 580 leave 60, 20 and 10.
  EXPECT_EQ(moments(TimeLimit()), (std::vector{20, 40}));
  EXPECT_EQ(moments(TimeLimit::Seconds(40)), (std::vector{40, 60}));
  EXPECT_EQ(moments(TimeLimit::Seconds(300)), (std::vector{480, 560, 580}));
  EXPECT_EQ(moments(TimeLimit::None()), std::vector<int>{});
}

TEST(OtherTimes, TAsksTheTimeLeftOrWithoutALimitTheTimeTaken) {
  FakeControls c;
  c.timerOn = false;
  EXPECT_EQ(announcements::TimeLeft(c, TimeLimit::Seconds(40)), "Il reste 40 secondes");
  EXPECT_EQ(announcements::TimeLeft(c, TimeLimit::None()), "Pas de limite de temps");
  c.timerOn = true;
  // 91 half-seconds are 45.5 seconds, told as 45: the half is dropped. Likewise 3 gives 1, which
  // also takes the singular.
  c.elapsed = 91;
  EXPECT_EQ(announcements::TimeLeft(c, TimeLimit::None()), "Pas de limite de temps : 45 secondes passées");
  c.elapsed = 3;
  EXPECT_EQ(announcements::TimeLeft(c, TimeLimit::None()), "Pas de limite de temps : 1 seconde passée");
}

// The count in each limit: full at twice the seconds, the time-out on the
// next tick; without a limit, on and on.
TEST(OtherTimes, TheCountTimesOutAtItsLimitOrNever) {
  for (const TimeLimit limit : {TimeLimit::Seconds(10), TimeLimit::Seconds(40), TimeLimit::Seconds(300)}) {
    FakeControls c;
    ApplyStartRule(c, limit);
    // For 10 seconds this is 20 ticks: the count is then full, yet the timer still runs and no
    // message has come.
    for (int tick = 0; tick < limit.FullCount(); ++tick) TimerTick(c, limit);
    EXPECT_EQ(c.elapsed, limit.FullCount());
    EXPECT_TRUE(c.timerOn);
    TimerTick(c, limit);
    EXPECT_FALSE(c.timerOn);
    // Compares the whole list, so a second message, or one shown before the limit, fails as well.
    EXPECT_EQ(c.messages, std::vector{time_texts::TimeOut(limit)});
    ApplyStartRule(c, limit);
    EXPECT_FALSE(c.timerOn) << "a timed-out exercise stays dead";
  }
  FakeControls c;
  ApplyStartRule(c, TimeLimit::None());
  // Goes well past 600, the highest full count above, to show that no hidden ceiling stops the
  // count.
  for (int tick = 0; tick < 1000; ++tick) TimerTick(c, TimeLimit::None());
  EXPECT_EQ(c.elapsed, 1000);
  EXPECT_TRUE(c.timerOn);
  EXPECT_TRUE(c.messages.empty());
}

}  // namespace
}  // namespace vertiso
