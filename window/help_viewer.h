#pragma once

#include <QWidget>

#include "teacher_settings.h"

class QTextBrowser;
class QUrl;

// The program's own help window. It shows the help file, a small HTML page,
// beside the exercise: it belongs to the main window, so it stays above it and
// closes with it, and it is never modal. It loads nothing but the file itself
// (no picture, style sheet or page from elsewhere) and follows only the links
// that lead to a place inside that page.
class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* owner);

  // The owner's one viewer, created on first use, showing the file's
  // contents as they read for the time the teacher gave.
  static HelpViewer* Open(QWidget* owner, const QString& helpFilePath, vertiso::TimeLimit limit = {});

  // Reads the file again, shows the top of the page and brings the window to
  // the front. A missing or unreadable file is reported inside the window.
  void ShowContents(const QString& helpFilePath, vertiso::TimeLimit limit = {});

 private:
  void FollowLink(const QUrl& link);

  QTextBrowser* text_;
};
