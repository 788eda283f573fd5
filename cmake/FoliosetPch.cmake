# Precompiled headers: a source that includes GoogleTest, QTest or the widgets spends
# seconds parsing them, so each family of targets parses its headers once. The first
# target of a family builds them and the others reuse that build, which needs the
# same compiler options: a family holds targets whose flags agree and whose shared
# definitions have the same values. engine/ gets the standard library's alone, being
# free of Qt. -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them.

set(FOLIOSET_PCH_STD
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <filesystem> <functional> <limits>
  <map> <memory> <numbers> <optional> <stdexcept> <string> <string_view> <vector>)
set(FOLIOSET_PCH_GUI ${FOLIOSET_PCH_STD}
  <QGuiApplication> <QImage> <QPageLayout> <QPageSize> <QPainter> <QPainterPath> <QString>)
set(FOLIOSET_PCH_WIDGETS ${FOLIOSET_PCH_GUI}
  <QAction> <QApplication> <QComboBox> <QDialog> <QHBoxLayout> <QLabel> <QLineEdit>
  <QMenu> <QMessageBox> <QMouseEvent> <QPushButton> <QTabBar> <QTreeWidget>
  <QVBoxLayout> <QWheelEvent> <QWidget>)

# The families: the libraries, the programs beside them, and their tests.
set(FOLIOSET_PCH_FAMILY_engine ${FOLIOSET_PCH_STD})
set(FOLIOSET_PCH_FAMILY_platform ${FOLIOSET_PCH_GUI})
set(FOLIOSET_PCH_FAMILY_editor ${FOLIOSET_PCH_WIDGETS})
set(FOLIOSET_PCH_FAMILY_eraser ${FOLIOSET_PCH_WIDGETS})
set(FOLIOSET_PCH_FAMILY_tests ${FOLIOSET_PCH_GUI} <gtest/gtest.h>)
set(FOLIOSET_PCH_FAMILY_widget_tests ${FOLIOSET_PCH_WIDGETS} <gtest/gtest.h> <QTest>)
# QTest defines the test folder: each folder of widget tests is a family of its own.
set(FOLIOSET_PCH_FAMILY_eraser_tests ${FOLIOSET_PCH_FAMILY_widget_tests})
set(FOLIOSET_PCH_FAMILY_platform_tests ${FOLIOSET_PCH_FAMILY_widget_tests})
set(FOLIOSET_PCH_FAMILY_bench ${FOLIOSET_PCH_GUI} <benchmark/benchmark.h>)

# folioset_precompile(<target> <family>): target includes the family's headers
# precompiled, built by the family's first target.
function(folioset_precompile target family)
  if(NOT DEFINED FOLIOSET_PCH_FAMILY_${family})
    message(FATAL_ERROR "no family of precompiled headers named ${family}")
  endif()
  get_property(owner GLOBAL PROPERTY FOLIOSET_PCH_OWNER_${family})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${FOLIOSET_PCH_FAMILY_${family}})
    set_property(GLOBAL PROPERTY FOLIOSET_PCH_OWNER_${family} ${target})
  endif()
endfunction()
