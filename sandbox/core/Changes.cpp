/*
 * Works out what a push must carry by comparing two states of a record through protobuf
 * reflection, without knowing the message type. Singular fields are compared one by one and copied
 * into a message of changes. Lists are left to `changedEntries`, which shares the comparison of
 * whole messages. Both states and the changes must be of one type, since the fields are looked up
 * in the later state only.
 */
#include "sandbox/core/Changes.h"

namespace sandbox {
namespace {

using Field = google::protobuf::FieldDescriptor;
using R = google::protobuf::Reflection;

void copyIfChanged(const Message& before, const Message& after, const Field* field, Message& changes) {
    const auto& reflection = *after.GetReflection();
    // Presence counts as a change: a field newly set to 0 equals the unset one in value, yet is
    // sent.
    const bool is_new = reflection.HasField(after, field) && !reflection.HasField(before, field);
    const auto copy = [&](auto get, auto set) {
        const auto value = (reflection.*get)(after, field);
        // A field that went from 5 to unset reads as 0 here and is set to 0 in the changes, so the
        // receiver learns of it.
        if (is_new || value != (reflection.*get)(before, field)) (reflection.*set)(&changes, field, value);
    };
    switch (field->cpp_type()) {
        case Field::CPPTYPE_INT32: return copy(&R::GetInt32, &R::SetInt32);
        case Field::CPPTYPE_INT64: return copy(&R::GetInt64, &R::SetInt64);
        case Field::CPPTYPE_UINT32: return copy(&R::GetUInt32, &R::SetUInt32);
        case Field::CPPTYPE_UINT64: return copy(&R::GetUInt64, &R::SetUInt64);
        case Field::CPPTYPE_DOUBLE: return copy(&R::GetDouble, &R::SetDouble);
        case Field::CPPTYPE_FLOAT: return copy(&R::GetFloat, &R::SetFloat);
        case Field::CPPTYPE_BOOL: return copy(&R::GetBool, &R::SetBool);
        case Field::CPPTYPE_ENUM: return copy(&R::GetEnumValue, &R::SetEnumValue);
        case Field::CPPTYPE_STRING: return copy(&R::GetString, &R::SetString);
        case Field::CPPTYPE_MESSAGE:
            if (const auto& part = reflection.GetMessage(after, field);
                is_new || !sameContent(part, reflection.GetMessage(before, field))) {
                // A nested message goes out whole, even if only one of its fields differs; one
                // that was cleared goes out empty.
                reflection.MutableMessage(&changes, field)->CopyFrom(part);
            }
    }
}

}  // namespace

// Compares the wire bytes, so unknown fields and the order of list entries count too.
bool sameContent(const Message& one, const Message& other) {
    return one.SerializeAsString() == other.SerializeAsString();
}

void copyChangedFields(const Message& before, const Message& after, Message& changes) {
    const auto& type = *after.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        // The singular getters of reflection must not be called on a repeated field.
        if (!type.field(i)->is_repeated()) copyIfChanged(before, after, type.field(i), changes);
    }
}

}  // namespace sandbox
