#pragma once

#include "mechanics/animals/animals_eat_crump.h"
#include "mechanics/animals/animals_step.h"

namespace zimblora {

enum class FACE_STATUS { normal, hapy, sad, crazy };

enum class ANIMALS_TYPE {
    MONKEY = 1,
    NUTRIA,
    FOX,
    OWL,
    WOLF,
    CREWCUT,
    SQUIRREL,
    YAK,
    ZEBRA,
    TURTLE,
    RABBIT,
    GIRAFFE,
    SHEEP,
    ELEPHANT
};

// Every character: it smiles, blinks, eats, waves, walks in, faces the way it goes and leaves footprints.
// A method that plays a clip returns the clip's length, or -1 when it played none.
class AnimalsAnimationGeneral : public Behaviour {
public:
    enum class DIRECTION { right, left };
    enum class STEP_SOUND { S1 = 191, S2, S3, S4, WING = 220, NONE };  // the ids of these effects
    using actionAnimalsAnimationGeneral = Event<>;
    using Points = std::vector<Ref<SceneObject>>;

    actionAnimalsAnimationGeneral OnAnimalSetStartPositionCompletePlaySound;  // it has walked in
    actionAnimalsAnimationGeneral OnAnimalsStartPositionComplete;             // and has said what to paint
    Ref<BoneAnimation> selfAnim;
    Template<AnimalsStep> prefab_AnimalsStep;
    Template<AnimalsEatCrump> prefab_AnimalsEatCrump;
    Ref<SceneObject> pointMouth;
    Ref<SceneObject> pointTutorialShow;
    Points pointLegLArr;
    Points pointLegRArr;
    bool isChangeDirection = true;
    float directionDistance = 0;  // how far it goes the other way before it turns
    DIRECTION curDirection = DIRECTION::right;
    STEP_SOUND curStepSound = STEP_SOUND::NONE;
    bool isAutoSize = false;

    // As it stood before walking in. The bonus stage puts it back so.
    Vec3 beginPosition{};
    Vec3 beginScale{1};
    Vec3 rootBeginScale{1};

    std::string strFaceHapy = "FaceHapy";
    std::string strFaceNormal = "FaceNormal";
    std::string strFaceSad = "FaceSad";
    std::string strEyeClip = "Eye_clip";
    std::string strEyeClipHapy = "Eye_clipHapy";

    FACE_STATUS SelfFaceStatus() const { return selfFaceStatus; }
    float Happy() { return ShowFace(FACE_STATUS::hapy); }
    float Normal() { return ShowFace(FACE_STATUS::normal); }
    float Sad() { return ShowFace(FACE_STATUS::sad); }
    void Happy(float delay) { Invoke("Happy", delay); }
    void Normal(float delay) { Invoke("Normal", delay); }
    void Sad(float delay) { Invoke("Sad", delay); }
    void SetFaceStatus() { ShowFace(selfFaceStatus); }
    // That face for a second, then the normal one.
    void Smile();
    void Droop();

    void StartEyeClip();
    void EyeClip();
    void StopEyeClip() { CancelInvoke("EyeClip"); }
    void StartEyeStop();

    void ShowTongue();
    void HideTongue();
    void ShowTongue(float delay) { Reinvoke("ShowTongue", delay); }
    void HideTongue(float delay) { Reinvoke("HideTongue", delay); }
    float SayHello();
    float SayHello(float delay);
    float Eat();

    // One walk cycle. False when this call started it.
    virtual bool Move();
    void MoveHappy();

    // The marker's scale is the size in play; its sign, the way to face.
    void SetPointStartPos(SceneObject& marker);
    SceneObject* PointStartPos() const { return pointStartPos.get(); }
    void SetStartPosition(float time);

    void SetDirection(DIRECTION direction);
    void SetDirectionManual(DIRECTION direction);
    // For a caller that mirrors the whole object.
    void ToggleDirection() {
        curDirection = curDirection == DIRECTION::right ? DIRECTION::left : DIRECTION::right;
    }
    SceneObject& RootBone();
    void SetCollidersEnable(bool isEnabled);
    // Null without a crumb template.
    AnimalsEatCrumpsController* Script_AnimalsEatCrumpsController();

    void OnCreate() override { ConnectPointsToRootBone(); }
    void OnBegin() override;
    void OnFrame() override;
    HEARS(Behaviour, Happy, Normal, Sad, EyeClip, ShowTongue, HideTongue, SayHello, SayHelloComplete,
          OnSetStartPositionStart, OnSetStartPositionCompletePlaySound, OnSetStartPositionComplete)

protected:
    virtual void SayHelloComplete() {}
    virtual void OnAnimalsUserDelegate(const std::string& tag);
    virtual void StepSoundEfect();
    virtual void GenerateStep(const Points& legs);
    virtual void OnSetStartPositionStart() {}
    virtual void ConnectPointsToRootBone();

private:
    float ShowFace(FACE_STATUS face);
    void OnSetStartPositionCompletePlaySound();
    void OnSetStartPositionComplete();

    FACE_STATUS selfFaceStatus = FACE_STATUS::normal;
    Ref<AnimalsStepController> script_StepController;
    Ref<AnimalsEatCrumpsController> script_AnimalsEatCrumpsController;
    Ref<SceneObject> pointStartPos;
    Ref<SceneObject> rootBone;
    std::vector<Ref<Collider>> animalCollidersArr;
    Vec3 directionPosition{};  // where the present way of moving began
    float directionScale = 0;  // the root's x scale as facing last saw it
    Vec3 prevPosition{};
    DIRECTION realDirection = DIRECTION::right;
    bool isMoveToStartPos = false;
};

}  // namespace zimblora
