# The libraries we stand on, all from Debian.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(PHYSFS REQUIRED IMPORTED_TARGET physfs)

find_package(Boost 1.81 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

# Only the Android host bridge needs a JDK. Without one it is left out.
find_package(JNI QUIET COMPONENTS JVM)
