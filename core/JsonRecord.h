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
// member that is missing or of the wrong kind leaves the field at a fresh record's value.
// Fields may be numbers, bools, texts, enums (as integers), lists and other such records;
// a float is written as its shortest decimal.
// Up to 63 fields per record.
#pragma once
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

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

    template <typename T>
    static void ReadField(const Json& json, const char* name, T& field, const T& fresh) {
        auto member = json.find(name);
        if (member == json.end()) {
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
