// The link a teacher is given says what they chose, and the page reads it back the same.
#include <gtest/gtest.h>

#include <string>

#include "link_writing.h"
#include "settings_reading.h"

namespace vertiso {
namespace {

// Sets the four choices a link can carry and leaves everything else in the settings at its
// default, so the equality check after reading back also compares those untouched defaults.
TeacherSettings With(TimeLimit time, bool withoutDragging, std::optional<int> classNumber, bool measures) {
  TeacherSettings settings;
  settings.time = time;
  settings.withoutDragging = withoutDragging;
  settings.classNumber = classNumber;
  settings.measures = measures;
  return settings;
}

// The query is the exact text expected, with its leading '?' and the settings in the order temps,
// glisser, classe, mesures; it is empty when each choice is the default, as with 30 seconds.
struct Case {
  TeacherSettings settings;
  std::string query;
};

TEST(LinkQuery, NamesOnlyWhatDiffersAndReadsBackTheSame) {
  const Case cases[] = {
      {TeacherSettings(), ""},
      {With(TimeLimit::Seconds(30), false, std::nullopt, false), ""},
      {With(TimeLimit::Seconds(40), false, std::nullopt, false), "?temps=40"},
      {With(TimeLimit::Seconds(10), false, std::nullopt, false), "?temps=10"},
      {With(TimeLimit::Seconds(300), false, std::nullopt, false), "?temps=300"},
      {With(TimeLimit::None(), false, std::nullopt, false), "?temps=libre"},
      {With(TimeLimit(), true, std::nullopt, false), "?glisser=non"},
      {With(TimeLimit(), false, 1234, false), "?classe=1234"},
      {With(TimeLimit(), false, 1, false), "?classe=1"},
      {With(TimeLimit(), false, std::nullopt, true), "?mesures=oui"},
      {With(TimeLimit::Seconds(40), true, 9999, true), "?temps=40&glisser=non&classe=9999&mesures=oui"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LinkQuery(c.settings), c.query);
    // Reads the expected text rather than what LinkQuery returned, so a fault in writing does not
    // also show up as one in reading.
    const LinkReading read = ReadLink(c.query);
    EXPECT_EQ(read.settings, c.settings) << c.query;
    EXPECT_TRUE(read.problems.empty()) << c.query;
    EXPECT_EQ(read.setsAnything, !c.query.empty()) << c.query;
  }
}

// The window's size is no setting of the page: a link never carries it.
TEST(LinkQuery, LeavesTheWindowsSizeOut) {
  TeacherSettings settings;
  // Default settings give an empty query, so text in the result could only come from the scale.
  settings.windowScale = 2.0;
  EXPECT_EQ(LinkQuery(settings), "");
}

// The form's choices as typed: what the link says, and what is said of a
// number that cannot be read, which the link then leaves out.
TEST(ComposeLink, GivesTheLinkOfTheChoicesAndSaysWhatOfTheTypedNumbersCannotBeRead) {
  // A true third argument puts glisser=non in the link; false leaves that setting out.
  const auto composed = [](bool noLimit, std::string seconds, bool drag, std::string classNumber, bool measures) {
    return ComposeLink({noLimit, std::move(seconds), drag, std::move(classNumber), measures});
  };
  EXPECT_EQ(composed(false, "30", false, "", false).query, "");
  // An empty seconds field gives the same link as a typed 30: nothing to write.
  EXPECT_EQ(composed(false, "", false, "", false).query, "");
  EXPECT_EQ(composed(false, "40", true, "1234", true).query, "?temps=40&glisser=non&classe=1234&mesures=oui");
  EXPECT_EQ(composed(true, "abc", false, "", false).query, "?temps=libre") << "no limit: the seconds are not read";
  EXPECT_TRUE(composed(true, "abc", false, "", false).secondsProblems.empty());
  // 5 is under the minimum of 10 and "4&0" is no number, so both are dropped and the query stays
  // empty, while each field reports in its own list.
  const ComposedLink bad = composed(false, "5", false, "4&0", false);
  EXPECT_EQ(bad.query, "");
  EXPECT_EQ(bad.secondsProblems, std::vector<std::string>{"Dans le lien, « temps=5 » n'est pas compris : le temps se "
                                                          "donne en secondes, de 10 à 300, ou « libre » ; VERTISO "
                                                          "garde 30 secondes."});
  // Stops the test here if the list is empty, since the next check reads its first element.
  ASSERT_EQ(bad.classProblems.size(), 1u);
  // rfind from position 0 makes this a prefix test: the message must begin by quoting the whole
  // typed value, and its ending is left free.
  EXPECT_EQ(bad.classProblems[0].rfind("Dans le lien, « classe=4&0 » n'est pas compris", 0), 0u)
      << "a typed '&' stays in its own setting";
}

}  // namespace
}  // namespace vertiso
