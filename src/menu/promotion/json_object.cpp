#include "menu/promotion/json_object.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace zimblora {
namespace {

using Json = nlohmann::json;
using Type = JSONObject::Type;

constexpr std::size_t kDeepest = 256;
constexpr int kMostValues = 100'000;

class TreeBuilder final : public Json::json_sax_t {
public:
    JSONObject top;  // the root is its one child

    bool null() override { return Add(Type::other); }
    bool boolean(bool) override { return Add(Type::other); }
    bool number_integer(number_integer_t) override { return Add(Type::other); }
    bool number_unsigned(number_unsigned_t) override { return Add(Type::other); }
    bool number_float(number_float_t, const string_t&) override { return Add(Type::other); }
    bool binary(binary_t&) override { return Add(Type::other); }
    bool string(string_t& text) override { return Add(Type::string, std::move(text)); }
    bool start_object(std::size_t) override { return Open(Type::object); }
    bool start_array(std::size_t) override { return Open(Type::array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }
    bool key(string_t& text) override {
        key_ = std::move(text);
        return true;
    }

private:
    bool Add(Type type, std::string text = "") {
        open_.back()->children.push_back({type, std::exchange(key_, ""), std::move(text)});
        return ++count_ <= kMostValues;
    }
    bool Open(Type type) {
        if (open_.size() > kDeepest || !Add(type)) return false;
        open_.push_back(&open_.back()->children.back());
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<JSONObject*> open_{&top};
    std::string key_;
    int count_ = 0;
};

}  // namespace

std::optional<JSONObject> JSONObject::Parse(std::string_view json) {
    TreeBuilder builder;
    if (!Json::sax_parse(json, &builder, Json::input_format_t::json, /*strict=*/false,
                         /*ignore_comments=*/true))
        return std::nullopt;
    return std::move(builder.top.children.front());
}

}  // namespace zimblora
