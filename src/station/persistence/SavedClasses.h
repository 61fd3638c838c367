#pragma once

#include "station/persistence/Serializable.h"

#include <memory>
#include <string_view>

// The classes that can stand in an object table, and the paths by which saves name them.
struct SavedClasses {
    static std::string_view pathOf(const Serializable& object);

    // A blank instance. Throws LoadError for a path that names no class.
    static std::unique_ptr<Serializable> create(std::string_view path);
};
