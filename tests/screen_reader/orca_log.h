#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

// What Orca says, read from its debug log as it writes it: each utterance as
// it went to the speech synthesiser, and each text it refused to speak.
class OrcaLog {
 public:
  explicit OrcaLog(const QString& path) : file_(path) {}

  // Takes in whatever the log gained since the last call.
  void Read() {
    if (!file_.isOpen() && !file_.open(QIODevice::ReadOnly)) return;
    partial_ += file_.readAll();
    qsizetype end;
    while ((end = partial_.indexOf('\n')) >= 0) {
      TakeLine(QString::fromUtf8(partial_.left(end)));
      partial_.remove(0, end + 1);
    }
  }

  const QStringList& Utterances() const { return said_; }
  const QStringList& Refusals() const { return refused_; }

 private:
  void TakeLine(const QString& line) {
    // "... - SPEECH OUTPUT: 'Sommet A tenu.'{'established': False}": the text
    // ends at the last quote before the voice that follows it.
    static const QRegularExpression spoken(QStringLiteral("SPEECH OUTPUT: '(.*)'(?: voice=\\w+)?\\s*\\{.*\\}\\s*$"));
    if (const auto match = spoken.match(line); match.hasMatch()) said_ << match.captured(1);
    if (line.contains(QLatin1String("bad content sent to speak()"))) refused_ << line;
  }

  QFile file_;
  QByteArray partial_;
  QStringList said_;
  QStringList refused_;
};
