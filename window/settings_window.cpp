/*
 * Shows the teacher's settings in a form and saves them to the account's file. Open() finds or
 * makes the owner's window, reads the files through settings_files and hands the result to Show(),
 * which fills the controls; Save() goes the other way, collecting them with Chosen() and writing
 * the result. The controls hold the choices in between, with no separate copy, so edits that are
 * not saved are lost at the next Open(). Problems and the outcome of saving appear in said_.
 */
#include "settings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "settings_files.h"
#include "text_lines.h"
#include "settings_words.h"

namespace {

// The window's sizes, in quarters as the settings take them.
constexpr double kSizes[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

QString SizeName(double size) { return QString::number(size).replace(QLatin1Char('.'), QLatin1Char(',')) + " ×"; }

using vertiso::settings_words::Word;

QString Words(Word word) {
  const std::string_view words = vertiso::settings_words::Of(word);
  // A string_view need not end in a null character, so its length is passed along.
  return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
}

// A setting's explanation, under it, in the hint's smaller print.
QLabel* Hint(Word word, QWidget* parent) {
  auto* hint = new QLabel(Words(word), parent);
  hint->setWordWrap(true);
  QFont small = hint->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  hint->setFont(small);
  return hint;
}

}  // namespace

SettingsWindow::SettingsWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      seconds_(new QSpinBox(this)),
      noLimit_(new QCheckBox(Words(Word::NoLimit), this)),
      withoutDragging_(new QCheckBox(Words(Word::WithoutDragging), this)),
      classed_(new QCheckBox(Words(Word::ClassNumber), this)),
      classNumber_(new QSpinBox(this)),
      measures_(new QCheckBox(Words(Word::Measures), this)),
      size_(new QComboBox(this)),
      said_(new QLabel(this)) {
  setObjectName(QStringLiteral("SettingsWindow"));
  setWindowTitle(QStringLiteral("VERTISO - Réglages de l'enseignant"));
  // Left out when Qt decides whether the last window has closed, so this one neither ends the
  // program nor keeps it running.
  setAttribute(Qt::WA_QuitOnClose, false);

  seconds_->setObjectName(QStringLiteral("Seconds"));
  // setValue() clamps to this range: a number outside it would be shown, and then saved, as the
  // nearest bound.
  seconds_->setRange(vertiso::TimeLimit::kFewestSeconds, vertiso::TimeLimit::kMostSeconds);
  seconds_->setSuffix(QLatin1Char(' ') + Words(Word::SecondsUnit));
  seconds_->setAccessibleName(Words(Word::TimeTitle));
  noLimit_->setObjectName(QStringLiteral("NoLimit"));
  connect(noLimit_, &QCheckBox::toggled, seconds_, &QWidget::setDisabled);
  withoutDragging_->setObjectName(QStringLiteral("WithoutDragging"));
  classed_->setObjectName(QStringLiteral("Classed"));
  classNumber_->setObjectName(QStringLiteral("ClassNumber"));
  classNumber_->setRange(vertiso::kFewestClass, vertiso::kMostClass);
  classNumber_->setAccessibleName(Words(Word::ClassNumber));
  connect(classed_, &QCheckBox::toggled, classNumber_, &QWidget::setEnabled);
  measures_->setObjectName(QStringLiteral("Measures"));
  size_->setObjectName(QStringLiteral("WindowSize"));
  size_->setAccessibleName(Words(Word::WindowSize));
  // The number itself travels as the item's data, so Chosen() need not parse the label with its
  // comma.
  for (const double size : kSizes) size_->addItem(SizeName(size), size);
  said_->setObjectName(QStringLiteral("Said"));
  said_->setWordWrap(true);
  said_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  auto* time = new QHBoxLayout;
  time->addWidget(seconds_);
  time->addWidget(noLimit_);
  auto* classRow = new QHBoxLayout;
  classRow->addWidget(classed_);
  classRow->addWidget(classNumber_);
  classRow->addStretch();
  auto* form = new QFormLayout;
  form->addRow(Words(Word::TimeTitle) + QStringLiteral(" :"), time);
  form->addRow(Hint(Word::SecondsHint, this));
  form->addRow(withoutDragging_);
  form->addRow(Hint(Word::WithoutDraggingHint, this));
  form->addRow(classRow);
  form->addRow(Hint(Word::ClassHint, this));
  form->addRow(measures_);
  form->addRow(Hint(Word::MeasuresHint, this));
  form->addRow(Words(Word::WindowSize) + QStringLiteral(" :"), size_);
  form->addRow(Hint(Word::WindowSizeHint, this));

  auto* save = new QPushButton(QStringLiteral("&Enregistrer"), this);
  save->setObjectName(QStringLiteral("Save"));
  save->setDefault(true);
  auto* close = new QPushButton(QStringLiteral("&Fermer"), this);
  close->setObjectName(QStringLiteral("Close"));
  connect(save, &QPushButton::clicked, this, &SettingsWindow::Save);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(said_);
  layout->addLayout(buttons);
}

// Escape closes it, wherever the keyboard is in it, as it closes a box.
void SettingsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

SettingsWindow* SettingsWindow::Open(QWidget* owner) {
  // Closing only hides the window, as WA_DeleteOnClose is not set, so a second Open() finds the
  // same one instead of making another.
  auto* window = owner->findChild<SettingsWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new SettingsWindow(owner);
  const vertiso::SettingsReading files = settings_files::ReadAll();
  window->Show(files.settings);
  window->said_->setText(TextLines(files.problems));
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

void SettingsWindow::Show(const vertiso::TeacherSettings& s) {
  noLimit_->setChecked(!s.time.Limited());
  // Without a limit the disabled box holds the default, ready for when noLimit_ is unticked.
  seconds_->setValue(s.time.Limited() ? s.time.LimitSeconds() : vertiso::TimeLimit::kDefaultSeconds);
  seconds_->setDisabled(!s.time.Limited());
  withoutDragging_->setChecked(s.withoutDragging);
  classed_->setChecked(s.classNumber.has_value());
  classNumber_->setValue(s.classNumber.value_or(vertiso::kFewestClass));
  // toggled is emitted only on a change. In a new window classed_ starts unticked, so without a
  // class number no signal comes, and the spin box would stay enabled but for this line.
  classNumber_->setEnabled(s.classNumber.has_value());
  measures_->setChecked(s.measures);
  // findData() gives -1 for a size not in kSizes, such as 1.1; max() turns that into the first
  // entry, 1.0, which Save() would then hand on.
  size_->setCurrentIndex(std::max(0, size_->findData(s.windowScale)));
}

vertiso::TeacherSettings SettingsWindow::Chosen() const {
  vertiso::TeacherSettings s;
  s.time = noLimit_->isChecked() ? vertiso::TimeLimit::None() : vertiso::TimeLimit::Seconds(seconds_->value());
  s.withoutDragging = withoutDragging_->isChecked();
  // A number left in the disabled spin box is ignored.
  if (classed_->isChecked()) s.classNumber = classNumber_->value();
  s.measures = measures_->isChecked();
  s.windowScale = size_->currentData().toDouble();
  return s;
}

void SettingsWindow::Save() {
  // The whole form is handed over, so values that Show() took from a school folder's file are
  // passed on for the account's file as well.
  const auto problem = settings_files::SaveForAccount(Chosen());
  said_->setText(problem ? QString::fromStdString(*problem)
                         : QStringLiteral("Enregistré dans %1. Ces réglages serviront au prochain lancement de VERTISO.")
                               .arg(QString::fromStdString(settings_files::AccountPath())));
}
