# The functions that run while the window opens, linked next to each other.
# The system maps a program's code in 64 KB pieces around each page that is
# used, so start-up code spread over the whole program makes nearly all of it
# resident; packed, the window opens with about a megabyte less. The list
# comes from scripts/startup_order.sh; a name that no longer exists is passed
# over, and a new function the start-up calls only costs its piece again.
# Sanitized builds keep the usual linker.
if(NOT VELTRO_SANITIZE)
  set(VELTRO_STARTUP_ORDER ${CMAKE_CURRENT_LIST_DIR}/startup_functions.txt)
  include(CheckLinkerFlag)
  set(CMAKE_REQUIRED_FLAGS -fuse-ld=gold)
  check_linker_flag(CXX "LINKER:--section-ordering-file,${VELTRO_STARTUP_ORDER}"
                    VELTRO_LINKER_ORDERS_SECTIONS)
  unset(CMAKE_REQUIRED_FLAGS)
  if(VELTRO_LINKER_ORDERS_SECTIONS)
    foreach(target veltro_core veltro_gui veltro)
      target_compile_options(${target} PRIVATE -ffunction-sections)
    endforeach()
    target_link_options(veltro PRIVATE -fuse-ld=gold
                        "LINKER:--section-ordering-file,${VELTRO_STARTUP_ORDER}")
    set_property(TARGET veltro APPEND PROPERTY LINK_DEPENDS ${VELTRO_STARTUP_ORDER})
  endif()
endif()
