#include "mechanics/layout/drops_layout.h"

#include "mechanics/layers.h"

namespace zimblora {
namespace {

constexpr float kStepSize = 130;  // larger than a drop: whoever touches the drop touches its step
constexpr float kPusherSize = 90;
constexpr float kFlowSpeed = 420;  // slow enough to follow with the eye
constexpr float kDripSpeed = 750;  // the next drop waits until this one is gone

// Keeps a step out of reach until its drop has come, so that the letter is painted drop by drop.
class StepAwaitsDrop final : public Behaviour {
public:
    void OnFrame() override {
        constexpr float kAboutToLand = 40;
        const auto* drop = object().Parent()->GetInTree<FallingItems>();
        if (!drop || Distance(drop->object().Position(), object().Position()) > kAboutToLand) return;
        object().layer = kItemLayer;
        Remove();
    }
};

// The paint follows the animal along the stroke, as far as the next drop.
void AddPaintPusher(AnimalsAnimationGeneral& animal) {
    SceneObject& pusher = animal.object().AddChild("PaintPusher");
    pusher.layer = kCleanerPusherLayer;
    pusher.Add<Collider>(Rect::Around({}, Vec2(kPusherSize)), Collider::Shape::circle);
    engine().contacts.LetTouch(kCleanerPusherLayer, kCleanerLayer);
    engine().contacts.LetTouch(kCleanerPusherLayer, kIdleCleanerLayer);
}

}  // namespace

BuiltFallingLevel BuildDropsLevel(const DropsLayout& layout) {
    BuiltFallingLevel level =
        BuildFallingLevel({layout.general, layout.level, layout.controller, {layout.drop}, layout.spacing});
    level.controller.ItemPointContainerGO->Add<PatternController>();
    AddPaintPusher(level.animal);

    const std::vector<Pattern*> steps = AddSteps(level, layout.step);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SceneObject& step = steps[i]->object();
        step.Add<Collider>(Rect::Around({}, Vec2(kStepSize))).enabled = false;
        step.Add<StepAwaitsDrop>();
        if (auto* dropPoint = dynamic_cast<FallingDropPoint*>(steps[i])) {
            const LetterPoint& point = level.points[i];
            dropPoint->flowPath = level.letter.picture.object().AddChild("Flow").Add<BezierPath>(
                level.letter.shape.strokes[point.stroke]);
            dropPoint->flowPath->Trim(point.distance, dropPoint->flowPath->LocalLength());
        }
    }
    level.controller.firstPointColider = steps.front()->object().Get<Collider>();
    return level;
}

void EquipDrop(FallingWaterDrop& drop, const DropLayout& layout) {
    EquipFallingItem(drop, layout.falling);
    drop.strTextureImgDrop = layout.falling;
    drop.strTextureImgRound = layout.landed;
    drop.dropStayDelay = layout.restTime;
    drop.speedDrop = kDripSpeed;
    drop.speedDropFlow = kFlowSpeed;
}

}  // namespace zimblora
