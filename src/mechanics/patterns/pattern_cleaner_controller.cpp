/*
 * Builds one cleaner per stroke and passes borders and targets on to them. A stroke is named by
 * its index or by a position, which is matched to a path's markers and then turned into progress
 * along that path. When a cleaner completes its path, the next may be activated. The pieces of the
 * cover start hidden and fade in on request.
 */
#include "mechanics/patterns/pattern_cleaner_controller.h"

#include "framework/level/games_general.h"
#include "mechanics/letters/letters_controller.h"
#include "mechanics/patterns/nearest.h"

namespace zimblora {

void PatternCleanerController::OnBegin() {
    instance = this;
    GeneratePatternCleaner();
    GeneratePatternList();
}

void PatternCleanerController::GeneratePatternCleaner() {
    for (const PatternCleanerStruct& stroke : list_PatternPath) {
        PatternCleaner& cleaner = prefab_PatternCleaner.Instantiate();
        cleaner.object().SetParent(&object());
        // The size before the append is the new cleaner's index, so pathId, the cleaner list and
        // the path list agree. Cleaner() relies on this.
        cleaner.pathId = static_cast<int>(list_PatternCleaner.size());
        cleaner.SetPath(*stroke.path);
        cleaner.OnPatternCleanerPathComplete = {this,
                                                &PatternCleanerController::OnPatternCleanerPathComplete};
        cleaner.object().SetActive(false);
        list_PatternCleaner.emplace_back(cleaner);
    }
}

void PatternCleanerController::GeneratePatternList() {
    if (!patternLetterContainerGO) return;
    for (PatternActivator* piece : patternLetterContainerGO->GetAllInTree<PatternActivator>()) {
        // Invisible at first, but still active, so the piece can later be shown and wiped.
        piece->Hide();
        list_PatternList.emplace_back(piece);
    }
}

void PatternCleanerController::PatternShow(float time) {
    if (patternLetterContainerGO && list_PatternList.empty()) {
        // The container holds no pieces, so the letters are shown instead. With the instance
        // cleared, steps that are shown later no longer steer the cleaners.
        instance = nullptr;
        Level().GetLettersController()->Show(time);
    }
    for (const auto& piece : list_PatternList) piece->Show(time);
}

void PatternCleanerController::SetBorder(const SceneObject* objectGO) {
    // Without cleaners the index is -1, which Cleaner() turns into null, so nothing happens.
    if (!objectGO) return SetBorder(1, static_cast<int>(list_PatternCleaner.size()) - 1);
    const Vec2 point = objectGO->Position();
    if (PatternCleaner* cleaner = Cleaner(GetPathByPoint(point)))
        cleaner->SetBorder(cleaner->GetProgressByPos(point));
}

void PatternCleanerController::SetBorder(float progress, int pathId) {
    if (PatternCleaner* cleaner = Cleaner(pathId)) cleaner->SetBorder(progress);
}

void PatternCleanerController::MoveTo(Vec3 pos) {
    // A position that matches no marker gives -1 and is ignored. The search starts from the
    // cleaner's current progress.
    if (PatternCleaner* cleaner = Cleaner(GetPathByPoint(pos)))
        cleaner->SetNeedProgress(cleaner->GetProgressByPos(pos));
}

void PatternCleanerController::MoveTo(float progress, int pathId) {
    if (PatternCleaner* cleaner = Cleaner(pathId)) cleaner->SetNeedProgress(progress);
}

void PatternCleanerController::ActivatePath(int pathId) {
    if (PatternCleaner* cleaner = Cleaner(pathId)) cleaner->object().SetActive(true);
}

// The single bounds check for path indexes; callers inside this class test for null.
PatternCleaner* PatternCleanerController::Cleaner(int pathId) const {
    return pathId >= 0 && pathId < std::ssize(list_PatternCleaner) ? list_PatternCleaner[pathId].get()
                                                                   : nullptr;
}

PatternActivator* PatternCleanerController::GetNearestPatternByPos(Vec2 pos) const {
    return Nearest(list_PatternList, pos);
}

int PatternCleanerController::GetPathByPoint(Vec2 point) const {
    const auto isAtPoint = [&](const Ref<SceneObject>& marker) {
        // Less than 1 unit off on both axes: a marker at (10, 5) matches (10.9, 4.2) but not (11,
        // 5). Empty markers are skipped.
        return marker && std::abs(marker->X() - point.x) < 1 && std::abs(marker->Y() - point.y) < 1;
    };
    for (int pathId = 0; pathId < std::ssize(list_PatternPath); ++pathId) {
        // If two paths have markers at the same place, the earlier path wins.
        if (std::ranges::any_of(list_PatternPath[pathId].pointArr, isAtPoint)) return pathId;
    }
    return -1;
}

int PatternCleanerController::GetCurrentPath() const {
    for (const auto& cleaner : list_PatternCleaner) {
        // A path counts as complete once its cleaner heads for the end, so the next can be current
        // while the paint is still moving.
        if (!cleaner->IsPathComplete()) return cleaner->pathId;
    }
    return -1;
}

void PatternCleanerController::OnPatternCleanerPathComplete(PatternCleaner&) {
    // The finished cleaner is already marked complete, so this wakes the next one. After the last
    // path the index is -1 and nothing happens.
    if (isActivateNextPathAuto) ActivatePath();
}

}  // namespace zimblora
