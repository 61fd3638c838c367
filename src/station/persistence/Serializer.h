#pragma once

#include "station/persistence/Serializable.h"

#include <string>
#include <vector>

// One save's object table. Each shared object is written once, and referred to by its place in the table.
// docs/save-format.md describes the result.
class Serializer {
public:
    // Ids are given in order of first mention.
    int registerObject(const Serializable& object);

    // The table as JSON: the objects registered so far, and all that can be reached from them.
    std::string serializeObjects();

    // The record of an object that stands alone, as JSON.
    static std::string serializeInline(const Serializable& object);

private:
    std::vector<const Serializable*> _objects;
};
