#pragma once

#include "mechanics/letters/letter_shape.h"
#include "mechanics/letters/letters_controller.h"
#include "mechanics/patterns/pattern_cleaner_controller.h"

namespace zimblora {

// A letter picture that is being built, with a path for each stroke.
struct BuiltLetter {
    LetterShape shape;
    LettersController& picture;
    PatternCleanerController& cleaners;

    BezierPath& Path(int stroke) const { return *cleaners.list_PatternPath[stroke].path; }
};

// The running scene's letter in the build's language: its painted picture, its paths and what it teaches.
BuiltLetter AddLetter(SceneObject& level, const Template<LettersController>& controller,
                      const std::string& animalName);

// Lays the white cover over it, once its paths have their final lengths.
void AddCover(const BuiltLetter& letter);

}  // namespace zimblora
