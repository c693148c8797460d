#pragma once

// Finding the help page's places and links in the viewer's document, and
// clicking a link as a pupil does.
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

// Cursor at the first run of text whose format satisfies match; null if none.
template <typename Match>
inline QTextCursor FindText(QTextDocument* doc, Match match) {
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (!match(it.fragment().charFormat())) continue;
      QTextCursor cursor(doc);
      cursor.setPosition(it.fragment().position());
      return cursor;
    }
  }
  return {};
}

inline QTextCursor PlaceNamed(QTextDocument* doc, const QString& name) {
  return FindText(doc, [&](const QTextCharFormat& f) { return f.anchorNames().contains(name); });
}

inline QTextCursor LinkTo(QTextDocument* doc, const QString& href) {
  return FindText(doc, [&](const QTextCharFormat& f) { return f.anchorHref() == href; });
}

inline QStringList AllLinks(QTextDocument* doc) {
  QStringList links;
  FindText(doc, [&](const QTextCharFormat& f) {
    if (!f.anchorHref().isEmpty()) links << f.anchorHref();
    return false;
  });
  return links;
}

// Clicks the pointer on the text just after the cursor.
inline void ClickOn(QTextBrowser* text, QTextCursor at) {
  at.movePosition(QTextCursor::NextCharacter);
  QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(at).center());
}

