/*
 * Mounts a zip, from disk or from memory, into PhysFS's tree and reads its files back as strings.
 * Each archive takes a fresh mount point, which also starts PhysFS on first use, and puts it
 * before each path it looks up, so equal file names in two archives do not mix. Bytes in memory
 * reach PhysFS through a small reader, which PhysFS owns once the mount has succeeded.
 */
#include "platform/scene/archive.h"

#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <physfs.h>

namespace platform {
namespace {

/// A corrupt archive may claim any size for a file.
constexpr PHYSFS_sint64 kLargestFile = 64 << 20;

// Asking PhysFS for the code also clears it, so call this once per failure and before other PhysFS
// calls.
std::string lastError() {
    return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
}

/// PhysFS has one tree for the whole process, so each archive gets a folder of its own in it.
std::string newMountPoint() {
    static int mounted = 0;
    if (!PHYSFS_isInit() && !PHYSFS_init(nullptr)) throw std::runtime_error(lastError());
    return fmt::format("archive{}/", mounted++);
}

std::runtime_error unreadable() {
    return std::runtime_error(fmt::format("it is not a readable archive ({})", lastError()));
}

/// Lets PhysFS read bytes in memory. It has such a reader itself, which version 3.0.2 never frees.
class MemoryReader {
public:
    /// PhysFS ends it, through `destroy`.
    static PHYSFS_Io* make(std::string_view bytes) { return &(new MemoryReader(bytes))->io; }

private:
    explicit MemoryReader(std::string_view bytes) : bytes(bytes) {}

    static MemoryReader& of(PHYSFS_Io* io) { return *static_cast<MemoryReader*>(io->opaque); }

    static PHYSFS_sint64 read(PHYSFS_Io* io, void* buffer, PHYSFS_uint64 length) {
        MemoryReader& reader = of(io);
        // Copies at most what is left, so a read at the end returns 0. `copy` throws if the
        // position is past the end, which `seek` rules out.
        const std::size_t count = reader.bytes.copy(static_cast<char*>(buffer), length, reader.position);
        reader.position += count;
        return static_cast<PHYSFS_sint64>(count);
    }

    static int seek(PHYSFS_Io* io, PHYSFS_uint64 offset) {
        if (offset > of(io).bytes.size()) return 0;
        of(io).position = offset;
        return 1;
    }

    std::string_view bytes;
    std::size_t position = 0;
    // `opaque` leads the callbacks back to this object, so a reader must stay where it was
    // allocated. A duplicate shares the bytes but has its own position, starting at 0.
    PHYSFS_Io io{
        .opaque = this,
        .read = read,
        .seek = seek,
        .tell = [](PHYSFS_Io* self) { return static_cast<PHYSFS_sint64>(of(self).position); },
        .length = [](PHYSFS_Io* self) { return static_cast<PHYSFS_sint64>(of(self).bytes.size()); },
        .duplicate = [](PHYSFS_Io* self) { return make(of(self).bytes); },
        .destroy = [](PHYSFS_Io* self) { delete &of(self); },
    };
};

}  // namespace

Archive::Archive(const std::filesystem::path& file) : mountPoint(newMountPoint()), source(file) {
    std::error_code ignored;
    // With an error code the check returns false where it would otherwise throw a filesystem error
    // of its own.
    if (!is_regular_file(file, ignored)) throw std::runtime_error("there is no such file");
    if (!PHYSFS_mount(source.c_str(), mountPoint.c_str(), 1)) throw unreadable();
}

// `mountPoint` is declared before `source`, so it is ready here. It makes the name unique, as in
// "archive0/memory.zip", and the destructor unmounts by that name.
Archive::Archive(std::string_view bytes) : mountPoint(newMountPoint()), source(mountPoint + "memory.zip") {
    PHYSFS_Io* reader = MemoryReader::make(bytes);
    if (!PHYSFS_mountIo(reader, source.c_str(), mountPoint.c_str(), 1)) {
        // After a failed mount the reader still belongs to the caller. After a successful one
        // PhysFS destroys it.
        reader->destroy(reader);
        throw unreadable();
    }
}

Archive::~Archive() {
    PHYSFS_unmount(source.c_str());
}

std::vector<std::string> Archive::list(const std::string& folder) const {
    const std::unique_ptr<char*, void (*)(void*)> names(PHYSFS_enumerateFiles((mountPoint + folder).c_str()),
                                                        PHYSFS_freeList);
    std::vector<std::string> paths;
    // The mount point is left out, so these paths can go straight to `read`. A null list gives no
    // paths.
    for (char** name = names.get(); name && *name; ++name) paths.push_back(folder + '/' + *name);
    return paths;
}

std::string Archive::read(const std::string& path) const {
    const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> file(
        PHYSFS_openRead((mountPoint + path).c_str()), PHYSFS_close);
    if (!file) throw std::runtime_error(fmt::format("{}: {}", path, lastError()));
    const PHYSFS_sint64 size = PHYSFS_fileLength(file.get());
    // Checked before the string is made, because an unknown length is -1 and would turn into a
    // huge size.
    if (size < 0 || size > kLargestFile) throw std::runtime_error(path + " is too large");
    std::string bytes(size, '\0');
    if (PHYSFS_readBytes(file.get(), bytes.data(), size) != size)
        throw std::runtime_error(path + " is corrupt");
    return bytes;
}

}  // namespace platform
