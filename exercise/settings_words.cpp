/*
 * Gives the French text for each Word, from one switch over string literals, so the views returned
 * stay valid for the whole run.
 */
#include "settings_words.h"

namespace vertiso::settings_words {

std::string_view Of(Word word) {
  switch (word) {
    case Word::TimeTitle: return "Temps pour réussir";
    case Word::Limited: return "Temps limité";
    case Word::SecondsUnit: return "secondes";
    case Word::SecondsHint:
      // The limits and the default are typed into the text, so they must follow the constants of
      // TimeLimit.
      return "De 10 à 300 secondes. 30 sans réglage ; 40 pour le tiers-temps (un tiers de temps en plus).";
    case Word::NoLimit: return "Sans limite de temps";
    case Word::WithoutDragging: return "Déplacer sans glisser";
    case Word::WithoutDraggingHint: return "Appuyer sur le sommet et relâcher, puis appuyer là où il doit aller.";
    case Word::ClassNumber: return "Numéro de classe (facultatif)";
    case Word::ClassHint:
      return "De 1 à 9999 : les mêmes triangles, dans le même ordre, pour tous les élèves qui ont ce numéro.";
    case Word::Measures: return "Montrer les mesures";
    case Word::MeasuresHint: return "Après chaque relâchement, le tableau montre les côtés et l'angle.";
    case Word::WindowSize: return "Taille de la fenêtre";
    case Word::WindowSizeHint: return "De 1 à 3 fois la taille habituelle, pour le tableau interactif ou un élève malvoyant.";
  }
  // Reached by a value outside the enumeration. With no default case above, compilers can warn
  // when a new Word has no text.
  return {};
}

}  // namespace vertiso::settings_words
