// What crosses from the WebAssembly module to the page (module.cpp), as types.

/**
 * One control of the window, in creation order.
 * @typedef {object} ControlDescription
 * @property {string} name
 * @property {'Edit' | 'ComboBox' | 'Memo' | 'Button' | 'Label'} kind
 * @property {number} left
 * @property {number} top
 * @property {number} width
 * @property {number} height
 * @property {number} tabOrder place in the tab order; -1 for a control never focused
 * @property {string} text the text at start (a caption for a button or a label)
 * @property {string[]} items a list's items in stored order
 * @property {number} itemIndex the item selected at start
 * @property {number} dropDownRows items the open list shows at once
 * @property {boolean} verticalScrollBar
 * @property {string} accessibleName empty for none
 * @property {string} [label] the label naming this control
 * @property {true} [onClick] a click runs a handler
 */

/**
 * The window Form1.
 * @typedef {object} WindowDescription
 * @property {string} name
 * @property {string} caption
 * @property {number} clientWidth
 * @property {number} clientHeight
 * @property {ControlDescription[]} controls
 * @property {string} dialogCaption the caption of both dialogs
 */

/**
 * @typedef {object} DialogButtonDescription
 * @property {string} caption '&' before the access key
 * @property {boolean} endsProgram
 */

/**
 * One of the two dialogs.
 * @typedef {object} DialogDescription
 * @property {boolean} errorSymbol
 * @property {DialogButtonDescription[]} buttons in the order they stand
 * @property {number} defaultButton the index of the button Enter presses while no button has the focus
 * @property {boolean} dismissEndsProgram what Escape and closing the dialog do
 * @property {string} symbolName the accessible name of the error symbol
 * @property {string} textName the accessible name of the dialog's text
 */

/**
 * @typedef {object} DialogDescriptions
 * @property {DialogDescription} information
 * @property {DialogDescription} error
 * @property {string} outOfMemoryText the error dialog's text when memory ran out
 */

/**
 * What a handler did: the boxes it wrote, by name, and the dialog it ended with, if any.
 * @typedef {object} ClickOutcome
 * @property {Object<string, string>} texts
 * @property {string} [message] the information message's text
 * @property {string} [error] the error dialog's text
 * @property {boolean} [scheduleChanged] a schedule began afresh (the chart and the table follow it)
 */

/**
 * Hands the module a control's present text, by the control's name.
 * @callback ReadText
 * @param {string} name
 * @returns {string}
 */

/**
 * What the chart of the last schedule draws, in the area's pixels (y downwards):
 * filled areas, line segments, polylines and texts, in that order. Points are
 * x0, y0, x1, y1, ...; each thing names its ink (chartColours gives the colours).
 * @typedef {object} ChartPicture
 * @property {number} width
 * @property {number} height
 * @property {number} periods
 * @property {{left: number, top: number, width: number, height: number}} plot
 * @property {{points: Float64Array, ink: string}[]} areas
 * @property {{x1: number, y1: number, x2: number, y2: number, ink: string, dashes: number[], width: number}[]} segments
 * @property {{points: Float64Array, ink: string, dashes: number[], width: number}[]} polylines
 * @property {{text: string, box: {left: number, top: number, width: number, height: number},
 *             align: 'start' | 'middle' | 'end', size: number, bold: boolean}[]} texts
 */

/**
 * The last click's schedule, as the block beside the window needs it.
 * @typedef {object} ScheduleSummary
 * @property {number} periods
 * @property {string} title the inputs as typed: "Sporenie: vklad 113,4 €, ..."
 * @property {string} chartName the chart's accessible name
 * @property {string} description the chart's description: the last period's three amounts
 */

/**
 * @typedef {object} ScheduleTable
 * @property {string[]} header
 * @property {string[][]} periods four cells a period
 * @property {string[][]} totals a label and an amount each
 */

/**
 * The texts of the block beside the window.
 * @typedef {object} PageTexts
 * @property {string} tools the block's accessible name
 * @property {string} csvFileName
 * @property {string} copied
 * @property {string} notCopied
 * @property {string} linkCopied
 * @property {string} linkHere
 * @property {string} linkNotUsed
 */

/**
 * The inputs a link opens: the fragment's texts in the opener's separators, or
 * the window's defaults where it holds none (shared false).
 * @typedef {object} LinkInputs
 * @property {boolean} shared
 * @property {boolean} refused it holds a value no field may take, and opens the defaults
 * @property {Object<string, string>} texts by field name
 * @property {Object<string, string | number> | null} solver the solver's fields, where the link carries them
 */

/**
 * One field of the solver, in tab order.
 * @typedef {object} SolverField
 * @property {string} name the page's id is "solver-" and the name
 * @property {'list' | 'edit' | 'button' | 'message' | 'working'} kind
 * @property {string} caption the label before it; the button's text
 * @property {string} unit after an edit; empty for none
 * @property {string} text an edit's text at start
 * @property {string[]} items a list's items
 * @property {number} itemIndex a list's item at start
 * @property {number} tabOrder -1 for none
 * @property {string} accessibleName
 */

/**
 * The solver "Úloha o sporení".
 * @typedef {object} SolverDescription
 * @property {string} caption
 * @property {SolverField[]} fields
 * @property {string[][]} readOnly for each item of the sought value's list, the fields read-only then
 */

/**
 * What "Vypočítaj" gives.
 * @typedef {object} SolverOutcome
 * @property {boolean} solved
 * @property {string} answerField the name of the field that takes the answer
 * @property {string} answer empty where there is none
 * @property {string} message under the button; empty when solved
 * @property {string} working "Postup výpočtu", lines separated by LF
 */

/**
 * Reads a solver's field by its name: an edit's text, a list's index.
 * @typedef {(name: string) => string | number} ReadSolverField
 */

/**
 * How the last schedule prints: in full, or (summary) as a summary of every
 * k-th period; the pages the whole would take and the summary's texts.
 * @typedef {object} PrintPlan
 * @property {boolean} summary
 * @property {number} pages
 * @property {string} question what the page asks before printing the summary
 * @property {string} heading the summary's line under the caption
 * @property {string} tableNote which periods the summary's table shows
 * @property {string} caption the question's caption
 * @property {string} printButton
 * @property {string} cancelButton
 */

/**
 * The module, as createSporenie() resolves it.
 * @typedef {object} SporenieModule
 * @property {() => WindowDescription} windowDescription
 * @property {() => string} windowDigest the description's fingerprint, as the page's window carries it
 * @property {() => DialogDescriptions} dialogDescriptions
 * @property {() => PageTexts} pageTexts
 * @property {() => {name: string, caption: string}[]} pageCommands the tools' buttons, in order
 * @property {() => Object<string, boolean>} pageCommandsEnabled whether each can be chosen now, by name
 * @property {(readText: ReadText, decimal: string, group: string) => ClickOutcome} createWindow
 * @property {(button: string, readText: ReadText, decimal: string, group: string) => ClickOutcome} click
 * @property {(button: string, readText: ReadText, decimal: string, group: string) => ClickOutcome | null} quietClick
 *   a click that opens no dialog: null, and nothing changed, where it would
 * @property {() => ScheduleSummary} scheduleSummary
 * @property {(page: string, readText: ReadText, decimal: string, solver: ReadSolverField | null) => string} shareAddress
 *   the page's address with a fragment holding the four inputs' texts, and the solver's while it is open
 * @property {(fragment: string, decimal: string, group: string) => LinkInputs} linkInputs
 * @property {() => ScheduleTable} scheduleTable
 * @property {() => ScheduleTable} summaryTable the summary's periods only
 * @property {() => PrintPlan} printPlan
 * @property {() => string} scheduleTabSeparated
 * @property {() => Uint8Array} scheduleCsv the CSV file's bytes
 * @property {() => Object<string, number[]>} chartColours red, green, blue (0 to 255) and opacity (0 to 1) by ink
 * @property {(width: number, height: number, measure: (text: string, size: number) => number) => ChartPicture} chartPicture
 *   the printed page's chart
 * @property {(width: number, height: number, measure: (text: string, size: number) => number) => ChartPicture} chartResize
 *   the panel's chart laid out for its size, without the cursor (the chosen period is kept)
 * @property {() => ChartPicture} chartOverlay what the chosen period adds to the panel's picture
 * @property {() => string} chartReadout the chosen period's readout; "" for none
 * @property {(key: string, modified: boolean) => {taken: boolean, cursorChanged: boolean}} chartKey
 *   a key pressed on the panel's chart (event.key; modified: with Alt, Ctrl, Shift or Meta)
 * @property {(x: number) => boolean} chartPointerAt the pointer over the panel's picture; whether the cursor changed
 * @property {() => SolverDescription} solverDescription
 * @property {(readText: ReadText) => Object<string, string | number>} solverOpened
 *   the solver's fields as the main window's inputs open it
 * @property {(readField: ReadSolverField, decimal: string, group: string) => SolverOutcome} solverCompute
 */

export {};
