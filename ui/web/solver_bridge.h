#pragma once
// The solver "Úloha o sporení" for the page: its description, its inputs as the
// main window opens it, and its one handler. The page holds its fields by the
// description's names; the lists cross as their items' indices, the edits as
// their texts.

#include <emscripten/val.h>

#include <optional>

#include "form/solver_form.h"

namespace web {

// {caption, fields: [{name, kind, caption, unit, text, items, itemIndex,
// tabOrder, accessibleName}] in tab order, readOnly: for each item of "Hľadám",
// the names of the fields read-only while it is sought}.
emscripten::val SolverDescription();

// The solver's fields as opening it from the main window fills them; readText
// reads the main window's fields by their names.
emscripten::val SolverOpened(const emscripten::val& readText);

// "Vypočítaj" on the fields readField reads by their names (an edit's text, a
// list's index): {solved, answerField, answer, message, working}.
emscripten::val SolverCompute(const emscripten::val& readField, const emscripten::val& decimalSeparator,
                              const emscripten::val& thousandSeparator);

// The solver's fields as readField reads them; none where readField is null
// (the solver is closed).
std::optional<form::solver::Inputs> SolverInputsOf(const emscripten::val& readField);

// The fields' values by their names, for the page to put in.
emscripten::val SolverValues(const form::solver::Inputs& inputs);

}  // namespace web
