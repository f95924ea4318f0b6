// The JSON of saved records. A record lists its stored fields once, inside its class:
//
//     struct Position {
//         int px = 0;
//         int NowFloor = -1;
//         JSON_RECORD(Position, px, NowFloor)
//     };
//
// Writing gives one member per listed field, named as the field, in the listed order
// (list them in declaration order). Reading sets every listed field from its member; a
// member that is missing, of the wrong kind or a number the field cannot hold leaves the
// field at a fresh record's value.
// Fields may be numbers, bools, texts, enums (as integers), lists and other such records;
// a float is written as its shortest decimal.
// Up to 63 fields per record.
#pragma once
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class JsonRecord {
public:
    using Json = nlohmann::ordered_json;

    // The compact JSON text of a record (or of anything else that converts to JSON).
    // Bytes that are not UTF-8 are replaced, so that writing never fails.
    template <typename T>
    static std::string ToText(const T& value) {
        return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    // The value read from a JSON text; none when the text is not JSON or not of that kind.
    template <typename T>
    static std::optional<T> FromText(std::string_view text) {
        Json json = Json::parse(text, nullptr, false);
        if (json.is_discarded()) return std::nullopt;
        try {
            return json.get<T>();
        } catch (const Json::exception&) {
            return std::nullopt;
        }
    }

    // What a field is written as: itself, but a float as the shortest decimal that reads
    // back to the same float (0.1, not 0.10000000149011612).
    template <typename T>
    static const T& Stored(const T& value) {
        return value;
    }
    static double Stored(float value) {
        char text[32];
        auto written = std::to_chars(text, text + sizeof text, value);
        double shortest = 0;
        std::from_chars(text, written.ptr, shortest);
        return shortest;
    }

    // Whether a JSON value's numbers fit the field's type, so that converting them is never
    // undefined or wraps round. Lists are checked element by element; records check their
    // own fields as they are read.
    template <typename T>
    static bool Fits(const Json& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            return Fits<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_integral_v<T>) {
            using Limits = std::numeric_limits<T>;
            if (value.is_number_unsigned()) return std::in_range<T>(value.get<std::uint64_t>());
            if (value.is_number_integer()) return std::in_range<T>(value.get<std::int64_t>());
            if (value.is_number_float()) {  // truncated towards zero when read
                const double d = value.get<double>();
                return d >= static_cast<double>(Limits::min()) && d < static_cast<double>(Limits::max()) + 1.0;
            }
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!value.is_number_float()) return true;
            const double d = value.get<double>();
            return d >= -static_cast<double>(std::numeric_limits<T>::max()) &&
                   d <= static_cast<double>(std::numeric_limits<T>::max());
        } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
            if (!value.is_array()) return true;
            return std::all_of(value.begin(), value.end(),
                               [](const Json& element) { return Fits<typename T::value_type>(element); });
        } else {
            return true;
        }
    }

    template <typename T>
    static void ReadField(const Json& json, const char* name, T& field, const T& fresh) {
        auto member = json.find(name);
        if (member == json.end() || !Fits<T>(*member)) {
            field = fresh;
            return;
        }
        try {
            member->get_to(field);
        } catch (const Json::exception&) {
            field = fresh;
        }
    }

    // Throws nlohmann's type error for anything but an object, so that reading a list or a
    // text as a record fails as a whole.
    static void RequireObject(const Json& json) {
        if (!json.is_object()) throw Json::type_error::create(302, "a record must be a JSON object", &json);
    }
};

#define JSON_RECORD_WRITE_FIELD(field) json_record_json[#field] = JsonRecord::Stored(json_record_value.field);
#define JSON_RECORD_READ_FIELD(field) \
    JsonRecord::ReadField(json_record_json, #field, json_record_value.field, json_record_fresh.field);

#define JSON_RECORD(Type, ...)                                                                  \
    friend void to_json(JsonRecord::Json& json_record_json, const Type& json_record_value) {    \
        json_record_json = JsonRecord::Json::object();                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_RECORD_WRITE_FIELD, __VA_ARGS__))         \
    }                                                                                           \
    friend void from_json(const JsonRecord::Json& json_record_json, Type& json_record_value) {  \
        JsonRecord::RequireObject(json_record_json);                                            \
        const Type json_record_fresh{};                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_RECORD_READ_FIELD, __VA_ARGS__))          \
    }
