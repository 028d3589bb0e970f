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
 */

/**
 * Hands the module a control's present text, by the control's name.
 * @callback ReadText
 * @param {string} name
 * @returns {string}
 */

/**
 * The module, as createSporenie() resolves it.
 * @typedef {object} SporenieModule
 * @property {() => WindowDescription} windowDescription
 * @property {() => string} windowDigest the description's fingerprint, as the page's window carries it
 * @property {() => DialogDescriptions} dialogDescriptions
 * @property {(readText: ReadText, decimal: string, group: string) => ClickOutcome} createWindow
 * @property {(button: string, readText: ReadText, decimal: string, group: string) => ClickOutcome} click
 */

export {};
