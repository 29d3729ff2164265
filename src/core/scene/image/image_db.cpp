/*
 * Keeps a scene's images in a linked list of named entries, newest first, and reads missing ones
 * through registered loaders. A load looks for the name, reserves a pending slot, decodes without
 * the lock and then stores the result, while other threads that want the same name wait for it.
 * All removals go through one list walk, which destroys an image once no entry lists it any more.
 * Public methods take the mutex, which is not recursive; the private helpers expect it to be held.
 */
#include "core/scene/image/image_db.h"

#include "core/scene/platform/linked_range.h"
#include "core/scene/platform/text.h"

#include <algorithm>
#include <utility>

namespace {

constexpr size_t most_catch_all_loaders = 15;

/// Bounds the memory that half-decoded pictures take.
constexpr size_t most_pending_loads = 8;

// Lets a plain function serve as a loader. It can read only by name, so when the file's bytes are
// given it yields null and the next loader gets its turn.
class zevImage_function_loader final : public zevImage_io {
public:
    explicit zevImage_function_loader(zevImage* (*function)(const char*)) : function_(function) {}
    zevImage* load(const char* name) const override { return function_(name); }
    zevImage* load(const unsigned char*, int) const override { return nullptr; }

private:
    zevImage* (*function_)(const char*);
};

/// The four characters after a dot, or else the last three, in lower case. Names below five characters have none.
std::string extension_key(std::string_view name)
{
    const size_t length = name.size();
    if (length < 5)
        return {};
    // "a.jpeg" gives "jpeg" and "photo.png" gives "png". The second test is for names such as
    // "x..png", where the four characters after the first dot would be ".png".
    const bool has_four = length > 5 && name[length - 5] == '.' && name[length - 4] != '.';
    return zev_to_lower(name.substr(length - (has_four ? 4 : 3)));
}

// The loaders are tried in order and the first image wins. Empty data means reading by name.
zevImage* read_image(std::span<const zevImage_io* const> loaders, const char* name, std::span<const unsigned char> data)
{
    for (const zevImage_io* loader : loaders) {
        if (zevImage* image = data.empty() ? loader->load(name) : loader->load(data.data(), int(data.size())))
            return image;
    }
    return nullptr;
}

} // namespace

/// Calls the predicate once for every entry.
template <class Predicate>
void zevImage_db::remove_if(Predicate should_go)
{
    // `link` points at whichever pointer leads to the entry, the list head or a `next`, so the
    // first entry needs no special case.
    for (zevImage_entry** link = &entries_; zevImage_entry* entry = *link;) {
        if (should_go(*entry)) {
            *link = entry->next;
            // The entry must be unlinked before this call, or it would itself count as listing the
            // image.
            destroy_if_unlisted(entry->image);
        } else {
            link = &entry->next;
        }
    }
}

void zevImage_db::add_loader(const char* extension, const zevImage_io* loader)
{
    {
        const std::scoped_lock guard(mutex_);
        if (extension != std::string_view("*")) {
            // A loader under an extension is not adopted here; it stays the caller's.
            loaders_by_extension_.add(extension, loader);
        } else if (catch_all_loaders_.size() < most_catch_all_loaders) {
            catch_all_loaders_.push_back(loader);
            adopt(loader);
        } else {
            zev_warning("Cannot add more '*' image loaders\n");
            // Ownership passes with "*" even when the loader is turned away, so it is still kept
            // for deletion.
            adopt(loader);
        }
    }
    zev_vnote("Registered image type \"%s\"\n", extension);
}

void zevImage_db::add_loader(const char* extension, zevImage* (*function)(const char* name))
{
    const auto* const loader = new zevImage_function_loader(function);
    // This overload takes the mutex itself, so it has to return before the lock below. The wrapper
    // belongs to the database under any extension; under "*" it is adopted already, and the second
    // adoption does nothing.
    add_loader(extension, loader);
    const std::scoped_lock guard(mutex_);
    adopt(loader);
}

zevImage* zevImage_db::load(const char* name, std::span<const unsigned char> data, bool reference)
{
    std::unique_lock lock(mutex_);
    zevImage_entry* entry = nullptr;
    // The wait ends when the name is listed, or when fewer than eight loads are pending and none
    // is for this name. A second thread asking for the same picture therefore wakes to find the
    // entry instead of decoding it again.
    load_ended_.wait(lock, [&] {
        entry = entry_named(name);
        return entry || (pending_loads_.size() < most_pending_loads && std::ranges::count(pending_loads_, name) == 0);
    });
    // The image may be null here, which reports an earlier failure without another attempt.
    if (entry) {
        entry->references += reference;
        return entry->image;
    }

    // Only a view of the caller's string is stored; it stays valid because this call removes it
    // before returning.
    pending_loads_.push_back(name);
    // The list is a copy, so loaders may be registered while this one is being read without the
    // lock.
    const std::vector<const zevImage_io*> loaders = loaders_for(name);
    lock.unlock();
    zevImage* const image = read_image(loaders, name, data);
    lock.lock();
    std::erase(pending_loads_, name);
    // Wakes everyone, since some wait for this name and others for a free slot. They cannot
    // proceed until the lock is released, and by then the result has been stored.
    load_ended_.notify_all();
    return store(name, image, reference);
}

void zevImage_db::add(const char* name, zevImage* image)
{
    const std::scoped_lock guard(mutex_);
    if (image)
        store(name, image, 1);
}

zevImage* zevImage_db::find(const char* name) const
{
    const std::scoped_lock guard(mutex_);
    const zevImage_entry* const entry = entry_named(name);
    return entry ? entry->image : nullptr;
}

void zevImage_db::release(const zevImage* image, bool force)
{
    const std::scoped_lock guard(mutex_);
    // The null test matters because entries of failed names hold null and would match. The
    // reference is dropped before `force` is looked at, and every name that lists the image loses
    // one.
    remove_if([&](zevImage_entry& entry) { return image && entry.image == image && (drop_reference(entry) || force); });
}

void zevImage_db::release(const char* name)
{
    const std::scoped_lock guard(mutex_);
    const zevImage_entry* const named = entry_named(name);
    remove_if([&](zevImage_entry& entry) { return &entry == named && drop_reference(entry); });
}

void zevImage_db::set_keep_mode(bool keep, bool free_now)
{
    const std::scoped_lock guard(mutex_);
    // Covers images loaded without a reference as well as counts below 0. Entries of failed names
    // can go too, after which a load tries them again.
    remove_if([&](const zevImage_entry& entry) { return free_now && entry.references <= 0; });
    keep_unreferenced_ = keep;
}

void zevImage_db::release_all(bool keep_locked)
{
    const std::scoped_lock guard(mutex_);
    remove_if([&](const zevImage_entry& entry) { return !(keep_locked && entry.locked); });
}

void zevImage_db::release_after(const zevImage_entry* mark)
{
    // The mark may have left the list since, but the pool keeps it readable.
    const std::scoped_lock guard(mutex_);
    // Serials only grow, so a mark with serial 4 removes 5 and later. A null mark, which is what
    // an empty list gives, removes everything.
    remove_if([&](const zevImage_entry& entry) { return !mark || entry.serial > mark->serial; });
}

void zevImage_db::set_locked(const char* name, bool locked)
{
    const std::scoped_lock guard(mutex_);
    if (zevImage_entry* const entry = entry_named(name))
        entry->locked = locked;
}

zevImage_entry* zevImage_db::first() const
{
    const std::scoped_lock guard(mutex_);
    return entries_;
}

void zevImage_db::print() const
{
    const std::scoped_lock guard(mutex_);
    for (const zevImage_entry& entry : zev_linked(entries_)) {
        if (entry.image)
            zev_info("Image \"%s\" (%d x %d)\n", entry.name, entry.image->width(), entry.image->height());
        else
            zev_info("Image \"%s\" (not loaded)\n", entry.name);
    }
}

void zevImage_db::adopt(const zevImage_io* loader)
{
    // Adopting twice must have no effect, or two owners would delete the same loader.
    if (std::ranges::none_of(owned_loaders_, [&](const auto& owned) { return owned.get() == loader; }))
        owned_loaders_.emplace_back(loader);
}

std::vector<const zevImage_io*> zevImage_db::loaders_for(std::string_view name) const
{
    std::vector<const zevImage_io*> loaders = catch_all_loaders_;
    // The loader for the extension goes to the front, so the catch-all loaders are tried only when
    // it fails.
    if (const zevImage_io* const specialist = loaders_by_extension_.find(extension_key(name)))
        loaders.insert(loaders.begin(), specialist);
    return loaders;
}

zevImage_entry* zevImage_db::entry_named(std::string_view name) const
{
    zevImage_entry* entry = entries_;
    while (entry && entry->name != name)
        entry = entry->next;
    return entry;
}

/// Returns the image, or null when there was no memory to list it.
zevImage* zevImage_db::store(const char* name, zevImage* image, int references)
{
    zevImage_entry* entry = entry_named(name);
    if (!entry) {
        // The entry outlives the caller's string, so it needs its own copy.
        const char* const copy = pool_.string_dup(name);
        entry = copy ? pool_.make<zevImage_entry>() : nullptr;
        if (!entry) {
            destroy_if_unlisted(image);
            return nullptr;
        }
        *entry = {.name = copy, .next = entries_, .serial = next_serial_++};
        entries_ = entry;
    }
    // An existing entry is reused: its count is replaced, not added to, and its lock is cleared,
    // but it keeps its serial and its place in the list.
    entry->references = references;
    entry->locked = false;
    // The new image is in place before the old one is checked, so storing the same image again
    // under its name does not destroy it.
    destroy_if_unlisted(std::exchange(entry->image, image));
    return image;
}

/// Whether the entry is to go.
bool zevImage_db::drop_reference(zevImage_entry& entry) const
{
    // Only the step from 1 to 0 removes an entry. A count that was already 0 becomes -1 and the
    // entry stays.
    return --entry.references == 0 && !keep_unreferenced_;
}

/// One image may be listed under several names.
void zevImage_db::destroy_if_unlisted(zevImage* image) const
{
    for (const zevImage_entry& entry : zev_linked(entries_)) {
        if (entry.image == image)
            return;
    }
    zev_image_destroy(image);
}
