// The teacher's settings as read from a link, the program's options and
// settings files: what each text gives, and what is said of a bad one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings_reading.h"

namespace vertiso {
namespace {

using Problems = std::vector<std::string>;

// Starts from default-constructed settings and applies one change, so each expected value below
// names just the fields that differ from the defaults. It takes a plain function pointer, which a
// lambda converts to only while it captures nothing.
TeacherSettings With(void (*change)(TeacherSettings&)) {
  TeacherSettings s;
  change(s);
  return s;
}

// One link and the whole of what reading it must give. Empty braces for the settings stand for the
// defaults, and for the problems mean that nothing is reported.
struct LinkCase {
  const char* name;
  const char* link;
  TeacherSettings settings;
  Problems problems;
};

class Links : public ::testing::TestWithParam<LinkCase> {};

// The settings are compared whole, so a parameter that also disturbed another field would fail
// here. The problems must match word for word and in order.
TEST_P(Links, GiveTheirSettingsAndSayWhatTheyCouldNotRead) {
  const LinkReading reading = ReadLink(GetParam().link);
  EXPECT_EQ(reading.settings, GetParam().settings);
  EXPECT_EQ(reading.problems, GetParam().problems);
}

// The shared ending of the messages about a bad time. The cases below try both bounds and a value
// past each: 10 and 300 are taken, 5 and 301 are refused.
const std::string kTimeKept = "le temps se donne en secondes, de 10 à 300, ou « libre » ; VERTISO garde 30 secondes.";

// The leading question mark is optional, as the case with 300 shows. One bad parameter does not
// stop the others: with temps=5&classe=12 the class is still set. A bad value also undoes an
// earlier good one, so temps=40&temps=x ends at the default time, not at 40.
INSTANTIATE_TEST_SUITE_P(
    Reading, Links,
    ::testing::Values(
        LinkCase{"Nothing", "", {}, {}},
        LinkCase{"OnlyAReplaySeed", "?seed=4", {}, {}},
        LinkCase{"ExtraTime", "?temps=40", With([](TeacherSettings& s) { s.time = TimeLimit::Seconds(40); }), {}},
        LinkCase{"Shortest", "?temps=10", With([](TeacherSettings& s) { s.time = TimeLimit::Seconds(10); }), {}},
        LinkCase{"Longest", "temps=300", With([](TeacherSettings& s) { s.time = TimeLimit::Seconds(300); }), {}},
        LinkCase{"NoLimit", "?temps=libre", With([](TeacherSettings& s) { s.time = TimeLimit::None(); }), {}},
        LinkCase{"WithoutDragging", "?glisser=non", With([](TeacherSettings& s) { s.withoutDragging = true; }), {}},
        LinkCase{"Class", "?classe=1234", With([](TeacherSettings& s) { s.classNumber = 1234; }), {}},
        LinkCase{"Measures", "?mesures=oui", With([](TeacherSettings& s) { s.measures = true; }), {}},
        LinkCase{"AllAndPercentEncoded", "?temps=%34%30&glisser=non&classe=7&seed=3",
                 With([](TeacherSettings& s) {
                   // %34 and %30 are the percent-encoded digits 4 and 0, so the value must be
                   // decoded before it is read as a number. The seed in the same link changes no
                   // setting and raises no problem.
                   s.time = TimeLimit::Seconds(40);
                   s.withoutDragging = true;
                   s.classNumber = 7;
                 }),
                 {}},
        LinkCase{"NotANumber", "?temps=abc", {}, {"Dans le lien, « temps=abc » n'est pas compris : " + kTimeKept}},
        LinkCase{"TooShort", "?temps=5&classe=12", With([](TeacherSettings& s) { s.classNumber = 12; }),
                 {"Dans le lien, « temps=5 » n'est pas compris : " + kTimeKept}},
        LinkCase{"TooLong", "?temps=301", {}, {"Dans le lien, « temps=301 » n'est pas compris : " + kTimeKept}},
        LinkCase{"NoClassZero", "?classe=0",
                 {},
                 {"Dans le lien, « classe=0 » n'est pas compris : le numéro de classe va de 1 à 9999 ; "
                  "les triangles sont tirés au hasard."}},
        LinkCase{"UnknownParameter", "?couleur=rouge&temps=40",
                 With([](TeacherSettings& s) { s.time = TimeLimit::Seconds(40); }),
                 {"Dans le lien, « couleur=rouge » n'est pas compris : ce réglage n'existe pas (les réglages : "
                  "temps, glisser, classe, mesures)."}},
        LinkCase{"WindowSizeIsTheDesktops", "?taille=2",
                 {},
                 {"Dans le lien, « taille=2 » n'est pas compris : la page n'a pas ce réglage : le zoom du "
                  "navigateur (Ctrl et +) l'agrandit."}},
        LinkCase{"ABadValueAfterAGoodOneLeavesTheDesignsTime", "?temps=40&temps=x", {},
                 {"Dans le lien, « temps=x » n'est pas compris : " + kTimeKept}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Link, NamesWhetherItSetsAnythingAndCarriesTheReplaySeed) {
  // A seed replays a deal but is not a setting, so a link holding nothing else counts as setting
  // nothing.
  EXPECT_FALSE(ReadLink("?seed=12").setsAnything);
  EXPECT_EQ(ReadLink("?seed=12").seed, 12u);
  EXPECT_FALSE(ReadLink("?seed=x").seed.has_value());
  EXPECT_TRUE(ReadLink("?temps=abc").setsAnything) << "even wrong, a setting was asked for";
}

TEST(SettingsFile, ReadsOverTheSchoolsFileAndNamesTheLineOfEachProblem) {
  // Both files are read into the same object, the school's first: what the second file does not
  // mention keeps the value of the first, and problems pile up.
  SettingsReading reading;
  ReadSettingsFile("[General]\ntemps=40\nclasse=12\n", "/etc/xdg/VERTISO/VERTISO.conf", reading);
  ReadSettingsFile("# the pupil's own\n\n  glisser = non \r\nclasse=zero\nmesures\n", "~/.config/VERTISO/VERTISO.conf",
                   reading);
  TeacherSettings expected;
  // The 40 seconds come from the school's file, since the pupil's says nothing of time. The
  // school's class 12 does not survive the unreadable class that follows it.
  expected.time = TimeLimit::Seconds(40);
  expected.withoutDragging = true;
  EXPECT_EQ(reading.settings, expected) << "the bad class goes back to none";
  EXPECT_EQ(reading.problems,
            (Problems{"~/.config/VERTISO/VERTISO.conf, ligne 4 : « classe=zero » n'est pas compris : le numéro de "
                      "classe va de 1 à 9999 ; les triangles sont tirés au hasard.",
                      "~/.config/VERTISO/VERTISO.conf, ligne 5 : « mesures » n'est pas compris : une ligne s'écrit "
                      "réglage=valeur, par exemple temps=40."}));
}

TEST(SettingsFile, WhatTheSettingsWindowWritesReadsBackTheSame) {
  for (const TeacherSettings& settings :
       {TeacherSettings(), With([](TeacherSettings& s) { s.time = TimeLimit::None(); }), With([](TeacherSettings& s) {
          s.time = TimeLimit::Seconds(40);
          s.withoutDragging = true;
          s.classNumber = 9999;
          s.measures = true;
          s.windowScale = 1.5;
        })}) {
    SettingsReading school;
    // The text is read over a file that sets other values, so the writer must also write out
    // defaults. If it left out a default time, for instance, the school's 60 seconds would remain
    // and the comparison would fail.
    ReadSettingsFile("temps=60\nclasse=3\nglisser=non\ntaille=3\n", "école", school);
    ReadSettingsFile(SettingsFileText(settings), "compte", school);
    EXPECT_EQ(school.settings.time, settings.time) << SettingsFileText(settings);
    EXPECT_EQ(school.settings.withoutDragging, settings.withoutDragging);
    // An exact comparison is fine for 1.5, which binary floating point holds without rounding.
    EXPECT_EQ(school.settings.windowScale, settings.windowScale);
    EXPECT_TRUE(school.problems.empty());
  }
}

struct OptionCase {
  const char* name;
  std::vector<std::string> arguments;
  TeacherSettings settings;
  // How many problems are expected; their wording is not compared here.
  std::size_t problems;
};

class Options : public ::testing::TestWithParam<OptionCase> {};

TEST_P(Options, GiveTheirSettingsOverTheFiles) {
  SettingsReading files;
  // Stands for what the settings files gave: class 5 must remain unless an option touches it.
  files.settings.classNumber = 5;
  const CommandLine line = ReadOptions(GetParam().arguments, files);
  // A bad or missing value is reported as a problem and leaves the command line usable; it is not
  // a refusal.
  EXPECT_FALSE(line.refusal.has_value());
  EXPECT_EQ(line.reading.settings, GetParam().settings);
  EXPECT_EQ(line.reading.problems.size(), GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    Reading, Options,
    ::testing::Values(
        OptionCase{"None", {}, With([](TeacherSettings& s) { s.classNumber = 5; }), 0},
        OptionCase{"EachForm",
                   {"--temps=40", "--sans-glisser", "--classe", "1234", "--mesures", "--taille=1,5"},
                   With([](TeacherSettings& s) {
                     s.time = TimeLimit::Seconds(40);
                     s.withoutDragging = true;
                     // A value may follow an equals sign or come as the next argument, as this
                     // class does, replacing the 5 of the files. The scale is written with a
                     // decimal comma, 1,5, and read as 1.5.
                     s.classNumber = 1234;
                     s.measures = true;
                     s.windowScale = 1.5;
                   }),
                   0},
        OptionCase{"NoLimitAndTheToolkitsOwn", {"-platform", "offscreen", "--temps=libre"},
                   With([](TeacherSettings& s) {
                     s.time = TimeLimit::None();
                     // The two arguments before the time raise neither a problem nor a refusal.
                     // Class 5 stays here, and also when a value is missing, whereas the bad
                     // --classe=0 further down resets it to the default.
                     s.classNumber = 5;
                   }),
                   0},
        OptionCase{"BadValuesKeepTheDesignsValues", {"--temps=abc", "--classe=0", "--taille=4", "--taille=1,3"}, {}, 4},
        OptionCase{"AValueMissing", {"--temps"}, With([](TeacherSettings& s) { s.classNumber = 5; }), 1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Options, AnUnknownOptionIsRefusedAndHelpAndVersionAreAskedFor) {
  // The refusal is an optional text: comparing it directly makes the test fail, rather than read
  // an absent value, if nothing was refused.
  EXPECT_EQ(ReadOptions({"--couleur=rouge"}, {}).refusal,
            "vertiso : l'option « --couleur=rouge » n'existe pas (voir « vertiso --help »).");
  EXPECT_EQ(ReadOptions({"fichier"}, {}).refusal,
            "vertiso : « fichier » n'est pas une option de VERTISO (voir « vertiso --help »).");
  EXPECT_TRUE(ReadOptions({"--help"}, {}).help);
  EXPECT_TRUE(ReadOptions({"-h"}, {}).help);
  EXPECT_TRUE(ReadOptions({"--version"}, {}).version);
  EXPECT_EQ(VersionText("1.0.0"), "VERTISO 1.0.0\n");
}

TEST(Deal, TheSameClassDealsTheSameTrianglesEveryTimeAndClassesDiffer) {
  // Builds a new generator on each call, so equal lists show that the deal depends on the class
  // number and not on earlier draws.
  const auto first = [](int number, int draws) {
    TeacherSettings s;
    s.classNumber = number;
    RandomSource random = DealFor(s);
    std::vector<std::int32_t> drawn;
    for (int i = 0; i < draws; ++i) drawn.push_back(random.Random(351));
    return drawn;
  };
  EXPECT_EQ(first(1234, 12), first(1234, 12));
  // Neighbouring class numbers must still give different deals. Twelve draws are compared because
  // a single one could coincide by chance.
  EXPECT_NE(first(1234, 12), first(1235, 12));
  EXPECT_NE(first(1, 12), first(2, 12));
}

}  // namespace
}  // namespace vertiso
