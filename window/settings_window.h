#pragma once

#include <QWidget>

#include "teacher_settings.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QSpinBox;

// Where a teacher chooses the settings without a terminal, reached from the
// help: the time, moving without dragging, the class, the measures and the
// window's size, saved in the account's settings file for the next start.
// It shows what the settings files hold now, and what of them could not be
// read.
class SettingsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SettingsWindow(QWidget* owner);

  // The owner's one settings window, read afresh from the files and shown.
  static SettingsWindow* Open(QWidget* owner);

  void Show(const vertiso::TeacherSettings& settings);
  vertiso::TeacherSettings Chosen() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Save();

  QSpinBox* seconds_;
  QCheckBox* noLimit_;
  QCheckBox* withoutDragging_;
  QCheckBox* classed_;
  QSpinBox* classNumber_;
  QCheckBox* measures_;
  QComboBox* size_;
  QLabel* said_;
};
