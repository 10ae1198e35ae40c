/*
 * Turns the text of .clips files into the named clips of a rig. AddClips runs one ClipReader per
 * file, the shared ones first and the drawing's own last, so a later file can replace, extend or
 * autoplay a clip that an earlier one made. Within a file the reader keeps a current clip: "clip"
 * and "extend" choose it, and the trigger and track lines that follow add to it. The readers write
 * to one rig, while the art is only looked at, to check for pictures and to tell on which side a
 * limb lies.
 */
#include "clips.h"

#include <array>

namespace zimblora::bake {
namespace {

using Channel = Track::Channel;

// The place in this list is the priority, from 0 for idle to 6 for blink, so reordering it changes
// the clips.
constexpr std::array<std::string_view, 7> kLayers{"idle",  "walk",   "face", "action",
                                                  "mouth", "tongue", "blink"};
constexpr std::string_view kDefaultLayer = "action";

// "raise" is stored as a turn whose sign AddTracks sets by the side of the limb, and "scale"
// becomes two tracks with the same keys.
const std::map<std::string, std::vector<Channel>> kChannels{
    {"x", {Channel::x}},         {"y", {Channel::y}},
    {"turn", {Channel::turn}},   {"raise", {Channel::turn}},
    {"sx", {Channel::sx}},       {"sy", {Channel::sy}},
    {"alpha", {Channel::alpha}}, {"image", {Channel::image}},
    {"show", {Channel::show}},   {"scale", {Channel::sx, Channel::sy}}};

// A layer that is not listed gets the priority of action, 3. The default has to stay in kLayers,
// or this would call itself without end.
int Priority(std::string_view layer) {
    const auto found = std::ranges::find(kLayers, layer);
    return found == kLayers.end() ? Priority(kDefaultLayer) : found - kLayers.begin();
}

class ClipReader {
public:
    // A plan serves many creatures, so what it asks of a missing bone or picture is dropped.
    enum class Source { plan, own };

    ClipReader(const Art& art, Rig& rig, Source source) : art_(art), rig_(rig), source_(source) {}

    void Read(const Path& file) {
        for (const Line& line : ReadLines(file)) {
            const std::string& command = line.Word(0);
            if (command == "clip") {
                BeginClip(line);
            } else if (command == "extend") {
                clip_ = &NamedClip(line);
            } else if (command == "autoplay") {
                const std::string& name = NamedClip(line).name;
                // A name that is already listed, perhaps by an earlier file, is not added twice.
                if (std::ranges::count(rig_.autoplay, name) == 0) rig_.autoplay.push_back(name);
            } else if (!clip_) {
                line.Fail("expected \"clip\", \"extend\" or \"autoplay\"");
            } else if (command == "trigger") {
                clip_->triggers.push_back({Time(line, line.Word(1)), line.Word(2)});
                // Stable, so triggers at the same time keep the order of their lines.
                std::ranges::stable_sort(clip_->triggers, {}, &Clip::Trigger::time);
            } else {
                AddTracks(line);
            }
        }
    }

private:
    Clip& NamedClip(const Line& line) {
        const auto found = std::ranges::find(rig_.clips, line.Word(1), &Clip::name);
        if (found == rig_.clips.end()) line.Fail("there is no clip \"" + line.Word(1) + '"');
        return *found;
    }

    // Starts a clip, or replaces the one of that name in its place, dropping its tracks, triggers,
    // loop and hold. Only the layer carries over, unless an option names another.
    void BeginClip(const Line& line) {
        Clip clip{.name = line.Word(1), .length = ToNumber(line.Word(2), line.where)};
        if (clip.length <= 0) line.Fail("a clip must last some time");
        auto slot = std::ranges::find(rig_.clips, clip.name, &Clip::name);
        clip.layer = slot == rig_.clips.end() ? kDefaultLayer : slot->layer;
        // Word(2) above fails on a shorter line, so there are at least three words to skip.
        for (const std::string& option : std::span(line.words).subspan(3)) {
            if (option == "loop") {
                clip.loop = true;
            } else if (option == "hold") {
                clip.hold = true;
            } else if (option.starts_with("layer=")) {
                clip.layer = option.substr(option.find('=') + 1);
            } else {
                line.Fail("unknown option \"" + option + '"');
            }
        }
        clip.priority = Priority(clip.layer);
        if (slot == rig_.clips.end()) slot = rig_.clips.emplace(slot);
        // Taken after the insertion, since a growing list may move its clips.
        clip_ = &(*slot = std::move(clip));
    }

    // Files give times as parts of the clip: 0.25 in a clip of length 2 becomes 0.5. A clip must
    // be current, for its length.
    float Time(const Line& line, const std::string& word) const {
        const float fraction = ToNumber(word, line.where);
        if (fraction < 0 || fraction > 1) line.Fail("the time " + word + " is not between 0 and 1");
        return fraction * clip_->length;
    }

    std::vector<Track::Key> ReadKeys(const Line& line, size_t first, bool arePictures) const {
        std::vector<Track::Key> keys;
        // The first round runs even when no words are left, so that Word fails on a track without
        // keys.
        for (size_t i = first; i == first || i < line.words.size(); ++i) {
            const std::string& word = line.Word(i);
            const size_t colon = word.find(':');
            if (colon == word.npos) line.Fail('"' + word + "\" is not time:value");
            const std::string value = word.substr(colon + 1);
            const float time = Time(line, word.substr(0, colon));
            if (!keys.empty() && time < keys.back().time) line.Fail("the keys are out of order");
            keys.push_back({time, arePictures ? 0 : ToNumber(value, line.where), arePictures ? value : ""});
        }
        return keys;
    }

    // Keys of other channels have an empty image and pass, so this only matters for image tracks.
    // The bone must exist, as its index is used here.
    bool HasPictures(const Track& track) const {
        return std::ranges::all_of(track.keys, [&](const Track::Key& key) {
            return key.image.empty() ||
                   art_.images.contains(BoneImageName(rig_, rig_.bones[track.bone], key.image));
        });
    }

    // 1 for a limb that lies to the right of its parent's pivot, where an anticlockwise turn lifts it; else
    // -1.
    float Side(const RigBone& bone) const {
        const Canvas* picture = art_.FindBoneImage(rig_, bone, bone.image);
        return Sign(bone.position.x + (picture ? picture->area().center().x : 0));
    }

    // A line holds a bone, a channel, perhaps "linear", then time:value keys. The new track
    // replaces an earlier one of the same bone and channel, so extending a clip overrides just the
    // channels it names.
    void AddTracks(const Line& line) {
        const auto channels = kChannels.find(line.Word(1));
        if (channels == kChannels.end()) line.Fail("unknown channel \"" + line.Word(1) + '"');
        Track track{.bone = FindBone(rig_, line.Word(0)), .linear = line.Word(2) == "linear"};
        track.keys = ReadKeys(line, track.linear ? 3 : 2, channels->first == "image");
        // The keys are parsed before this, so a malformed line in a plan still fails. The bone is
        // tested first because HasPictures indexes with it.
        if (source_ == Source::plan && (track.bone < 0 || !HasPictures(track))) return;
        if (track.bone < 0) line.Fail("there is no bone \"" + line.Word(0) + '"');
        if (channels->first == "raise") {
            // For a limb on the left, a raise of 30 becomes a turn of -30.
            for (Track::Key& key : track.keys) key.value *= Side(rig_.bones[track.bone]);
        }
        for (const Channel channel : channels->second) {
            if (track.bone == 0 && (channel == Channel::sx || channel == Channel::sy)) {
                line.Fail("the scale of Root belongs to facing");
            }
            track.channel = channel;
            std::erase_if(clip_->tracks,
                          [&](const Track& old) { return old.bone == track.bone && old.channel == channel; });
            clip_->tracks.push_back(track);
        }
    }

    const Art& art_;
    Rig& rig_;
    Source source_;
    Clip* clip_ = nullptr;  // the one that tracks go to
};

}  // namespace

void AddClips(const Path& drawing, const std::string& plan, const Art& art, Rig& rig) {
    if (plan != "none") {
        const Path plans = ArtRoot(drawing) / "plans";
        const Path planFile = plans / (plan + ".clips");
        if (!exists(planFile)) throw BakeError(drawing, "unknown plan \"" + plan + '"');
        for (const Path& file : {plans / "common.clips", planFile}) {
            // A new reader has no current clip, so a file cannot go on with the last clip of the
            // one before.
            ClipReader(art, rig, ClipReader::Source::plan).Read(file);
        }
    }
    const Path own = Path(drawing).replace_extension(".clips");
    if (exists(own)) ClipReader(art, rig, ClipReader::Source::own).Read(own);
}

}  // namespace zimblora::bake
