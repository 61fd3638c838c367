#pragma once

#include "display/tween/Tweenable.h"

#include <stdexcept>

class RecordReader;
class RecordWriter;
class Station;

// Asks a saved class for an empty instance, which deserialize is to fill.
struct Blank {};

// A save is outside input, and this is the answer to anything in it that the game could not play.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static void unless(bool sound, const char* problem) {
        if (!sound)
            throw LoadError(problem);
    }
};

// Something that is saved as a record of named fields. A subclass adds its fields to its base's record.
class Serializable : public Tweenable {
public:
    virtual void _serialize(RecordWriter& record) const = 0;

    // The objects that the record refers to exist, but may still be blank.
    virtual void deserialize(const RecordReader& record) = 0;

    // Runs once every record has been read, to check what spans several objects and rebuild what is not
    // saved.
    virtual void finishLoading(const Station& /*root*/) {}

private:
    friend class Serializer;

    // The object's place in the table of the last save that it took part in.
    mutable std::size_t _serializerid = 0;
};
