/*
 * Keeps a map from resource path to template, which Instantiate searches through Find before it
 * hands the result to Object::Build.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Tumbo::Templates {
namespace {

// The transparent comparator lets Find search by string_view without making a string.
PerRun<std::map<std::string, Template, std::less<>>> registered;

} // namespace

void Register(std::string path, Template build) {
    registered->insert_or_assign(std::move(path), std::move(build));
}

const Template* Find(std::string_view path) {
    const auto found = registered->find(path);
    return found == registered->end() ? nullptr : &found->second;
}

Object* Instantiate(std::string_view path, Object* parent) {
    const Template* build = Find(path);
    if (!build) {
        Log::Missing("Missing template: {}", path);
        return nullptr;
    }
    // "ui/Button" gives "Button"; without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    return &Object::Build(std::string(path.substr(path.rfind('/') + 1)), *build, parent);
}

} // namespace Tumbo::Templates
