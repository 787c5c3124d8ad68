/*
 * Turns asset paths into parsed values and those into live assets. `Document` parses a file,
 * `Record` or `Tree` merges in what it extends, and `Load` makes an empty asset, registers it and
 * fills it from the merged value. Parsed and merged values are cached by path and later referred
 * to in place, so `Clear` drops the assets but keeps those values. Problems met while reading
 * gather in a `Reading` and are thrown together as one `AssetError`.
 */
#include "engine/assets/asset_store.h"

#include "engine/assets/json.h"
#include "engine/assets/object_builder.h"
#include "engine/scene/scene_graph.h"
#include "engine/storage/files.h"
#include "engine/world.h"
#include "platform/run_state.h"
#include "platform/shipped_files.h"

namespace platform {

class AssetAccess {
public:
    static void SetPath(Asset& asset, std::string_view path) { asset.assetPath = path; }

    // The template keeps a pointer to the tree, so the tree must outlive it; `Tree` returns a
    // reference into a map, whose entries stay where they are. Building the prototype here makes
    // faults in the template surface while it loads.
    static void Describe(Template& source, const Value& tree) {
        source.description = &tree;
        source.prototype = Build(source);
    }

    static std::unique_ptr<Object> Build(const Template& source) {
        Reading reading{source.AssetPath() + ".json"};
        auto object = engine::BuildTemplate(*source.description, source.AssetName(), reading);
        engine::ThrowProblems(reading);
        return object;
    }
};

}  // namespace platform

namespace engine {

namespace {

using Kind = Value::Kind;

[[noreturn]] void Fail(std::string_view file, std::string_view why) {
    throw AssetError(std::string(file) + ": " + std::string(why));
}

// "data/x#a" gives "data/x". Without a '#', `find` returns `npos` and the whole path remains.
std::string_view DocumentOf(std::string_view path) { return path.substr(0, path.find('#')); }

/// Empty for the path of a JSON asset.
std::string_view ExtensionOf(std::string_view path) {
    const std::string_view document = DocumentOf(path);
    // Whichever of the two characters comes last decides, so a dot in a folder name is not taken
    // for an extension: "a.b/c" has none, while "a/c.txt" gives ".txt".
    const auto dot = document.find_last_of("./");
    return dot != std::string_view::npos && document[dot] == '.' ? document.substr(dot) : std::string_view();
}

bool IsTemplate(std::string_view path) { return path.starts_with("templates/"); }

std::optional<std::filesystem::path> Locate(std::string_view file) {
    if (!IsInsideAssets(file)) return {};
    for (const auto& folder : Settings().assetFolders) {
        // With an error code, a folder that lacks the file is skipped instead of throwing. The
        // first folder that has the file wins.
        std::error_code missing;
        if (is_regular_file(folder / file, missing)) return folder / file;
    }
    return {};
}

/// Records merge key by key, unless the new one is an asset in its own right.
void Merge(Value& record, std::string_view key, const Value& value) {
    Value* present = record.Find(key);
    // A null removes the inherited key instead of being stored: {"a": 1, "b": 2} merged with {"a":
    // null} leaves only "b".
    if (value.kind == Kind::Null) return record.Erase(key);
    const bool merges = present && present->kind == Kind::Record && value.kind == Kind::Record;
    if (!merges || value.Find("type") || value.Find("extends")) return record.Set(key, value);
    // The merged record now carries the name of the overriding file, which `Source::Explain` puts
    // into its messages.
    present->file = value.file;
    for (std::size_t i = 0; i < value.keys.size(); ++i) Merge(*present, value.keys[i], value.items[i]);
}

std::unique_ptr<Asset> NewAsset(Types::Factory factory) {
    std::unique_ptr<Tracked> made(factory ? factory() : nullptr);
    // Ownership is released only once the cast has succeeded; otherwise `made` still holds the
    // object and destroys it.
    return std::unique_ptr<Asset>(dynamic_cast<Asset*>(made.get()) ? static_cast<Asset*>(made.release()) : nullptr);
}

/// Of the record's "type", else of the class that is wanted.
std::unique_ptr<Asset> NewAsset(const Source& record, const std::type_info& wanted) {
    const Value* type = record.value.Find("type");
    auto asset = NewAsset(type ? RunState<Types>().Find(type->text) : RunState<Types>().Find(wanted));
    if (!asset)
        throw AssetError(record.Explain(type ? "\"" + type->text + "\" is not a type of asset" : "needs a \"type\""));
    return asset;
}

/// Whatever the asset's own code throws becomes a problem of the file.
void RunOwnStep(const Source& source, const Action& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        source.Refuse(failure.what());
    }
    // Thrown after the catch, so that the text of an exception joins the problems recorded before
    // it.
    ThrowProblems(source.reading);
}

void ReadFields(Asset& asset, const Source& record) {
    RunOwnStep(record, [&] {
        Fields fields(record);
        fields.Skip("type");
        asset.Describe(fields);
    });
    // A separate step, so `Loaded` is reached only when the fields were read without a problem.
    RunOwnStep(record, [&] { asset.Loaded(); });
}

}  // namespace

AssetStore& TheAssets() { return RunState<AssetStore>(); }

// "#b" written in data/x.json becomes "data/x#b". This relies on the value still carrying the name
// of the file it was written in, not of the one it was merged into.
std::string AssetPathIn(const Value& reference) {
    if (!reference.text.starts_with('#')) return reference.text;
    return std::string(reference.file.substr(0, reference.file.rfind('.'))) + reference.text;
}

void ThrowProblems(const Reading& reading) {
    std::string lines;
    for (const std::string& problem : reading.problems) lines += (lines.empty() ? "" : "\n") + problem;
    if (!lines.empty()) throw AssetError(lines);
}

std::optional<std::string> AssetStore::ReadFile(std::string_view file) const {
    // Files in memory come first and so hide a file of the same name on disk.
    if (const auto found = memoryFiles.find(file); found != memoryFiles.end()) return found->second;
    const auto path = Locate(file);
    return path ? ReadWholeFile(*path) : std::nullopt;
}

bool AssetStore::Exists(std::string_view path) {
    if (byPath.contains(path)) return true;
    const std::string_view document = DocumentOf(path);
    const std::string file = std::string(document) + (ExtensionOf(path).empty() ? ".json" : "");
    // This has to come before `Document`, which throws for a missing file where the answer here is
    // just false.
    if (!memoryFiles.contains(file) && !Locate(file)) return false;
    if (document == path) return true;
    const Value* library = Document(document).Find("library");
    return library && library->Find(path.substr(document.size() + 1));
}

const Value& AssetStore::Document(std::string_view path) {
    const std::string file = std::string(path) + ".json";
    // The entry is made before parsing because the parsed values refer to its key for their file
    // name. If reading or parsing throws, the entry stays null, and the next call tries again,
    // since only a record counts as cached.
    const auto entry = documents.try_emplace(file).first;
    if (entry->second.kind == Kind::Record) return entry->second;
    const auto text = ReadFile(file);
    if (!text) Fail(file, "does not exist");
    entry->second = ParseJson(*text, entry->first);
    if (entry->second.kind != Kind::Record) Fail(file, "must be a record");
    return entry->second;
}

const Value& AssetStore::Resolved(std::string_view path, const std::function<Value()>& resolve) {
    if (const auto found = resolved.find(path); found != resolved.end()) return found->second;
    // A path stays marked while it is being resolved, so when "a" extends "b" and "b" extends "a",
    // the second request for "a" finds the mark and fails instead of recursing forever. The mark
    // is removed on failure too, or a later attempt would wrongly report a cycle.
    const auto [mark, isFirst] = resolving.emplace(path);
    if (!isFirst) Fail(path, "extends itself");
    try {
        const Value& value = resolved.emplace(path, resolve()).first->second;
        resolving.erase(mark);
        return value;
    } catch (...) {
        resolving.erase(mark);
        throw;
    }
}

const Value& AssetStore::Tree(std::string_view path) {
    return Resolved(path, [&] { return Expanded(Document(path), nullptr); });
}

const Value& AssetStore::Record(std::string_view path) {
    return Resolved(path, [&] {
        const Value& document = Document(DocumentOf(path));
        if (DocumentOf(path) == path) return Extended(document);
        if (!Exists(path)) Fail(path, "does not exist");
        Value entry = Extended(*document.Find("library")->Find(path.substr(path.find('#') + 1)));
        // The document's own "type" is a default for entries that neither write nor inherit one.
        if (const Value* type = document.Find("type"); type && !entry.Find("type")) entry.Set("type", *type);
        return entry;
    });
}

Value AssetStore::Base(const Value& node, Resolve resolve) {
    const Value* base = node.Find("extends");
    if (!base) return Value::Of(Kind::Record);
    try {
        // The base is noted in `builtOn` before it is resolved, so it counts as built on even if
        // resolving it fails.
        return (this->*resolve)(*builtOn.insert(AssetPathIn(*base)).first);
    } catch (const AssetError& failure) {
        Fail(node.file, std::string("field extends: ") + failure.what());
    }
}

Value AssetStore::Extended(const Value& record) {
    if (record.kind != Kind::Record) Fail(record.file, "an asset must be a record");
    Value result = Base(record, &AssetStore::Record);
    result.file = record.file;
    for (std::size_t i = 0; i < record.keys.size(); ++i) {
        if (record.keys[i] != "extends") Merge(result, record.keys[i], record.items[i]);
    }
    return result;
}

Value AssetStore::Expanded(const Value& node, const Value* inherited) {
    // A child without "extends" starts from the inherited child of the same name. One with
    // "extends" starts from that base instead, and nothing of the inherited child remains.
    Value result = inherited && !node.Find("extends") ? *inherited : Base(node, &AssetStore::Tree);
    // The base's name is dropped before the node's keys are merged, so a name written on the node
    // itself survives.
    if (node.Find("extends")) result.Erase("name");
    result.file = node.file;
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        if (node.keys[i] != "extends" && node.keys[i] != "children") Merge(result, node.keys[i], node.items[i]);
    }
    const Value* changes = node.Find("children");
    if (!changes) return result;
    if (changes->kind != Kind::Record) Fail(node.file, "field children: must be a record, keyed by name");
    if (!result.Find("children")) result.Set("children", Value::Of(Kind::Record));
    Value& children = *result.Find("children");
    for (std::size_t i = 0; i < changes->keys.size(); ++i) {
        const std::string& name = changes->keys[i];
        const Value& change = changes->items[i];
        if (change.kind == Kind::Record) {
            // If the base has a child Arm with {"a": 1} and the change is {"b": 2}, Arm ends up
            // with both keys. `Expanded` copies the inherited child before `Set` replaces it.
            children.Set(name, Expanded(change, children.Find(name)));
        } else if (change.kind == Kind::Null && children.Find(name)) {
            // Only an existing child can be removed; a null for an unknown name is refused below,
            // which exposes misspelt names.
            children.Erase(name);
        } else {
            Fail(node.file, "object " + name + ": must be a record, or null to remove an inherited child");
        }
    }
    return result;
}

std::unique_ptr<Asset> AssetStore::Make(std::string_view path) {
    if (!Exists(path)) Fail(path, "does not exist");
    if (IsTemplate(path)) return std::make_unique<Template>();
    if (ExtensionOf(path).empty()) {
        Reading reading{std::string(DocumentOf(path)) + ".json"};
        return NewAsset(Source{Record(path), reading, nullptr, path.substr(DocumentOf(path).size())}, typeid(void));
    }
    auto asset = NewAsset(RunState<Types>().Find(ExtensionOf(path)));
    if (!asset) Fail(path, "is not a kind of asset (a JSON file is named without its extension)");
    return asset;
}

void AssetStore::Fill(Asset& asset, std::string_view path) {
    if (IsTemplate(path)) return AssetAccess::Describe(static_cast<Template&>(asset), Tree(path));
    if (ExtensionOf(path).empty()) {
        const std::string_view document = DocumentOf(path);
        Reading reading{std::string(document) + ".json"};
        return ReadFields(asset, Source{Record(path), reading, nullptr, path.substr(document.size())});
    }
    Reading reading{std::string(path)};
    const Value none;
    RunOwnStep(Source{none, reading}, [&] {
        asset.Decode(ReadFile(path).value_or(""));
        asset.Loaded();
    });
}

Asset& AssetStore::Load(std::string_view path) {
    if (const auto found = byPath.find(path); found != byPath.end()) return *found->second;
    std::unique_ptr<Asset> asset = Make(path);
    AssetAccess::SetPath(*asset, path);
    // Known before it is filled, so that assets can refer to each other.
    const auto entry = byPath.emplace(path, asset.get()).first;
    try {
        Fill(*asset, path);
    } catch (...) {
        // Erased before unwinding destroys the asset, so the map is not left with a dangling
        // pointer and a later `Load` starts afresh.
        byPath.erase(entry);
        throw;
    }
    // Stored only after filling, so assets loaded on the way stand earlier in `owned`, an order
    // that `Clear` relies on.
    return *owned.emplace_back(std::move(asset));
}

Asset& AssetStore::LoadInPlace(const Source& source, const std::type_info& wanted) {
    // The address of the value is the key, so callers that read the same cached tree get the same
    // asset.
    if (const auto found = byPlace.find(&source.value); found != byPlace.end()) return *found->second;
    Reading reading{source.reading.file, source.reading.owner};
    // The source refers to the merged record for as long as it is used, and a deque does not move
    // its elements when it grows at the end. The fresh `Reading` keeps this asset's problems apart
    // from those of the surrounding file.
    const Source record{recordsInPlace.emplace_back(Extended(source.value)), reading, source.parent, source.key,
                        source.index};
    std::unique_ptr<Asset> asset = NewAsset(record, wanted);
    ReadFields(*asset, record);
    byPlace[&source.value] = asset.get();
    return *owned.emplace_back(std::move(asset));
}

// Assets are destroyed from the last stored to the first, so one that was loaded while another was
// being filled outlives the other.
void AssetStore::Clear() {
    byPath.clear();
    byPlace.clear();
    while (!owned.empty()) owned.pop_back();
}

}  // namespace engine

namespace platform {

using engine::TheAssets;

std::string Asset::AssetName() const {
    // "templates/a/bat" gives "bat" and "data/x#a" gives "a". With no separator, `npos` + 1 wraps
    // to 0 and keeps the whole path.
    const std::string name = assetPath.substr(assetPath.find_last_of("/#") + 1);
    return name.substr(0, name.find('.'));
}

bool Assets::Exists(std::string_view path) { return TheAssets().Exists(path); }

Ref<Asset> Assets::LoadAny(std::string_view path) { return TheAssets().Load(path); }

std::optional<std::string> Assets::ReadFile(std::string_view path) { return TheAssets().ReadFile(path); }

void Assets::Adopt(Asset* asset) { TheAssets().Adopt(std::unique_ptr<Asset>(asset)); }

Ref<Object> Instantiate(Ref<Template> source, Ref<Object> parent) {
    return engine::TheScene().Insert(AssetAccess::Build(*source), parent.Pointer());
}

Ref<Object> Instantiate(Ref<Template> source, Vec3 position, Quat rotation, Ref<Object> parent) {
    std::unique_ptr<Object> object = AssetAccess::Build(*source);
    // The pose is given in world space, but the object has no parent until `Insert`, so it is
    // converted here. If the parent is turned by 90 degrees and 120 about the same axis is wanted,
    // the local rotation is 30.
    object->SetLocalPosition(parent ? parent->ToLocal(position) : position);
    object->SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
    return engine::TheScene().Insert(std::move(object), parent.Pointer());
}

}  // namespace platform
