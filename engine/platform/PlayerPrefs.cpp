/*
 * Keeps preferences in memory as a sorted map and mirrors them to one JSON file in the persistent
 * folder. Reads and changes go through Access, which locks the store, loads the file on first use
 * or after the folder has changed, and runs the given function. A change is saved at once unless a
 * Batch is open; then the last Batch to end writes it. Warnings gather in a Pending and are logged
 * once the lock is gone.
 */
#include "engine/platform/PlayerPrefs.h"
#include "engine/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include <boost/json.hpp>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

namespace fs = std::filesystem;

namespace engine {

namespace {

using Value = std::variant<int32_t, float, std::string>;

struct Store {
    std::mutex mutex;
    bool loaded { false };
    // The folder the values were loaded for; when the persistent path no longer matches it, the
    // next access loads again.
    std::string folder;
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, Value, std::less<>> values;
    // Memory holds changes the file lacks, because a batch is open or a save failed.
    bool dirty { false };
    // Keeps a run of failed saves to one warning, until a save works or a load resets it.
    bool saveFailing { false };
    // The number of open Batch objects, so batches may nest.
    int batches { 0 };
};

Store& S()
{
    static Store s;
    return s;
}

// Warnings are collected under the store's lock and logged after it is released,
// because a log listener may read preferences.
struct Pending {
    std::vector<std::string> warnings;
    Pending() = default;
    // A copy would log the same warnings twice.
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    ~Pending()
    {
        for (auto& w : warnings)
            Log::Warning(w);
    }
};

fs::path FilePath(const std::string& folder) { return fs::path(folder) / PlayerPrefs::FileName; }

// Keeps the unreadable file's bytes before anything can overwrite it.
void SetAside(const fs::path& file, const std::string& reason, Pending& pending)
{
    fs::path aside = file;
    aside += ".corrupt";
    std::error_code ec;
    fs::copy_file(file, aside, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        // The copy can fail when the file is unreadable or is a folder. Moving it needs no right
        // to read it, so whatever holds the ".corrupt" name is cleared away and the original is
        // renamed to it.
        ec.clear();
        fs::remove_all(aside, ec);
        fs::rename(file, aside, ec);
    }
    pending.warnings.push_back("PlayerPrefs: " + file.string() + " " + reason + "; "
        + (ec ? "could not keep a copy (" + ec.message() + ")" : "kept a copy as " + aside.string()));
}

std::optional<Value> ToValue(const boost::json::value& v)
{
    if (v.is_int64()) {
        int64_t i = v.get_int64();
        // An integer outside the 32-bit range is refused rather than wrapped: 3000000000 counts as
        // skipped.
        if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
            return Value(static_cast<int32_t>(i));
    } else if (v.is_double()) {
        double d = v.get_double();
        // Checked before the cast, because converting a double beyond the range of float is
        // undefined.
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
            return Value(static_cast<float>(d));
    } else if (v.is_string()) {
        return Value(std::string(v.get_string()));
    }
    return std::nullopt;
}

void Load(Store& s, const std::string& folder, Pending& pending)
{
    // Reset before reading, so each early return below leaves a loaded, empty store and a bad file
    // is not tried again at each access. The batch count is left alone, because open Batch objects
    // will still count it down.
    s.values.clear();
    s.loaded = true;
    s.folder = folder;
    s.dirty = false;
    s.saveFailing = false;

    const fs::path file = FilePath(folder);
    std::error_code ec;
    // A missing file is the normal first start and gives no warning. A dangling link is not
    // missing: it fails the read below and is set aside.
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found)
        return;
    auto text = Files::ReadAllText(file);
    if (!text) {
        SetAside(file, "cannot be read, starting empty", pending);
        return;
    }
    try {
        boost::json::parse_options options;
        // Strings are stored byte for byte, whatever the game put in them.
        options.allow_invalid_utf8 = true;
        boost::json::error_code jsonEc;
        boost::json::value root = boost::json::parse(*text, jsonEc, {}, options);
        if (jsonEc || !root.is_object()) {
            SetAside(file, "is not a JSON object (" + (jsonEc ? jsonEc.message() : std::string("wrong type")) + "), starting empty", pending);
            return;
        }
        size_t skipped = 0;
        for (const auto& member : root.get_object()) {
            if (auto value = ToValue(member.value()))
                s.values.insert_or_assign(std::string(member.key()), std::move(*value));
            else
                ++skipped;
        }
        // The usable values stay, but the next save writes only those, so the whole file is kept
        // first.
        if (skipped > 0)
            SetAside(file, "holds " + std::to_string(skipped) + " value(s) that are not int, float or string; they are ignored", pending);
    } catch (const std::exception& e) {
        // The exception may come after some values were stored; a half-read set is not kept.
        s.values.clear();
        SetAside(file, std::string("could not be read (") + e.what() + "), starting empty", pending);
    }
}

// Written member by member in key order, the text a JSON object of the values gives, without
// building that object: a long reply's marks make it large.
std::string Serialise(const Store& s)
{
    std::string out = "{";
    // A float is written as a JSON double, which Boost.JSON gives an exponent: 1.0f becomes 1E0
    // and is loaded as a float again, not as an int.
    for (const auto& [key, value] : s.values) {
        // More than the opening brace means a member came before, so a comma is due.
        if (out.size() > 1)
            out += ',';
        out += boost::json::serialize(boost::json::string_view(key));
        out += ':';
        if (auto i = std::get_if<int32_t>(&value))
            out += std::to_string(*i);
        else if (auto f = std::get_if<float>(&value))
            out += boost::json::serialize(boost::json::value(static_cast<double>(*f)));
        else
            out += boost::json::serialize(boost::json::string_view(std::get<std::string>(value)));
    }
    return out + "}\n";
}

bool Persist(Store& s, Pending& pending)
{
    std::string error;
    bool ok = false;
    try {
        std::error_code ec;
        // The folder may have gone since it was resolved. The error code is not looked at, because
        // the write that follows fails and gives the reason.
        fs::create_directories(s.folder, ec);
        ok = AtomicFile::Write(FilePath(s.folder), Serialise(s), &error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!ok && !s.saveFailing)
        pending.warnings.push_back("PlayerPrefs: cannot save " + FilePath(s.folder).string() + ": " + error);
    // After a failure the store stays dirty, so the next change, Save or end of a batch tries
    // again.
    s.dirty = !ok;
    s.saveFailing = !ok;
    return ok;
}

// A change: written at once, or at the end of the batch.
void Changed(Store& s, Pending& pending)
{
    if (s.batches > 0)
        s.dirty = true;
    else
        Persist(s, pending);
}

// Runs f under the lock and returns its result by value. The mutex is not recursive, so f must not
// call a function that uses Access again.
template <typename F>
auto Access(F&& f)
{
    // Declared before the lock and therefore destroyed after it, so the warnings are logged with
    // the mutex free.
    Pending pending;
    // Asked before locking: Paths may log.
    const std::string folder = Paths::PersistentDataPath();
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.loaded || s.folder != folder)
        Load(s, folder, pending);
    return f(s, pending);
}

// Storing the value already there writes nothing. The comparison includes the type, so replacing
// int 1 with float 1 is a change.
void Set(std::string_view key, Value value)
{
    Access([&](Store& s, Pending& pending) {
        // One descent: a long reply sets a mark per entry.
        auto it = s.values.lower_bound(key);
        // The search stops at the key itself or at the place where it belongs: with keys a and c,
        // b stops at c and is inserted before it.
        if (it == s.values.end() || it->first != key)
            s.values.emplace_hint(it, std::string(key), std::move(value));
        else if (it->second == value)
            return;
        else
            it->second = std::move(value);
        Changed(s, pending);
    });
}

// Types are not converted: a key stored as an int gives the default when read as a float.
template <typename T>
T Get(std::string_view key, T defaultValue)
{
    return Access([&](Store& s, Pending&) {
        auto it = s.values.find(key);
        if (it == s.values.end())
            return defaultValue;
        auto typed = std::get_if<T>(&it->second);
        return typed ? *typed : defaultValue;
    });
}

}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Set(key, Value(value)); }
int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) { return Get<int32_t>(key, defaultValue); }

void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    // JSON has no number for NaN or infinity, so such a value could not be loaded again; a value
    // already stored stays.
    if (!std::isfinite(value)) {
        Log::Warning("PlayerPrefs: SetFloat(\"" + std::string(key) + "\") refused a value that is not finite");
        return;
    }
    Set(key, Value(value));
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, Value(std::string(value))); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Get<std::string>(key, std::string(defaultValue));
}

bool PlayerPrefs::HasKey(std::string_view key)
{
    return Access([&](Store& s, Pending&) { return s.values.find(key) != s.values.end(); });
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    Access([&](Store& s, Pending& pending) {
        auto it = s.values.find(key);
        if (it == s.values.end())
            return;
        // Only a key that was really there leads to a save.
        s.values.erase(it);
        Changed(s, pending);
    });
}

void PlayerPrefs::DeleteAll()
{
    Access([&](Store& s, Pending& pending) {
        // Unlike DeleteKey, this counts as a change even when the store is already empty.
        s.values.clear();
        Changed(s, pending);
    });
}

bool PlayerPrefs::Save()
{
    // Having nothing to save is a success. Inside a batch, this writes the changes made so far
    // without waiting for its end.
    return Access([&](Store& s, Pending& pending) { return !s.dirty || Persist(s, pending); });
}

PlayerPrefs::Batch::Batch()
{
    // The count is shared by all threads, so a batch on one thread also delays the saves of
    // changes made on others.
    Access([](Store& s, Pending&) { ++s.batches; });
}

PlayerPrefs::Batch::~Batch()
{
    Access([](Store& s, Pending& pending) {
        // With two batches open, the first to end takes the count from 2 to 1 and writes nothing;
        // the second reaches 0 and writes once, if something changed.
        if (--s.batches == 0 && s.dirty)
            Persist(s, pending);
    });
}

// Forgets what is in memory but leaves the file, so the next access loads it again. No Batch may
// be open across this call: its destructor would take the count from 0 to -1.
void PlayerPrefs::ResetForTests()
{
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.folder.clear();
    s.values.clear();
    s.dirty = false;
    s.saveFailing = false;
    s.batches = 0;
}

}
