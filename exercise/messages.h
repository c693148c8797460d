#pragma once

// Every text the exercise says to the pupil, in UTF-8. The three spaces at
// each end and the "\r" line breaks belong to the texts.
namespace vertiso::messages {

inline constexpr const char* kTimeOut =
    "   Tu dois réussir l'exercice en moins de 30 secondes.   \r   RECOMMENCE !";
inline constexpr const char* kTooClose = "   Des points sont trop proches !   ";
inline constexpr const char* kIsosceles = "   C'est un triangle isocèle !   ";
inline constexpr const char* kEquilateral = "   C'est un triangle équilatéral !   ";
inline constexpr const char* kRightAngled = "   C'est un triangle rectangle !   ";
inline constexpr const char* kSucceededBefore = "   Exercice réussi en ";
inline constexpr const char* kSucceededAfter = " secondes   ";
inline constexpr const char* kQuitQuestion = "   L'exercice n'est pas terminé,   \r   veux-tu vraiment quitter ?";

}  // namespace vertiso::messages
