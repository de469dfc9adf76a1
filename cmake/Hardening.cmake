# The hardening Debian gives its packages: a position-independent executable, a strong stack protector,
# fortified library calls where the optimiser runs (they need it), and a relocation table made read-only
# and bound at start-up.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
add_compile_options(-fstack-protector-strong $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
