# The painters and the pieces of the window that show things: the playfield
# and preview painters, the paint area, the tick timer, the resolution's step
# driver, the animated ball cursor and the shadowed label.
add_library(pelm_ui_render STATIC
  ${CMAKE_CURRENT_LIST_DIR}/shadow_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tick_timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/step_driver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animated_cursor.cpp
)
target_link_libraries(pelm_ui_render PUBLIC pelm_game Qt6::Widgets)
