#pragma once
#include <QWidget>
// Placeholder until the real viewer lands.
class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {}
  void ShowContents(const QString&) { show(); }
};
