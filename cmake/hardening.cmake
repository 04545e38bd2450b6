# The Debian hardening flags (what dpkg-buildflags gives a package build), for every target:
# stack protection, a position-independent executable, relocations read-only after start-up and
# bound at once. _FORTIFY_SOURCE checks buffer sizes only where the compiler optimises (glibc
# warns and checks nothing at -O0), so a Debug build goes without it; a sanitized build too, since
# AddressSanitizer checks those calls itself and its interceptors replace the fortified ones.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
add_link_options(-Wl,-z,relro,-z,now)
if(NOT VARNOK_SANITIZE AND NOT VARNOK_LIBFUZZER)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
