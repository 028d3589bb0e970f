// A link to the page that opens the same four inputs: the fragment (never sent
// to a server, and served by the offline copy like the plain address) holds
// the texts as typed, percent-encoded UTF-8, with the sharer's decimal
// separator and a version:
//   #v=1&d=,&vklad=113%2C4&urok=1&obdobie=polrok&pocet=60
// Opening one puts the texts back as they were typed; nothing in it is ever
// interpreted but as the text of a field.

const VERSION = '1';

// The inputs by the fragment's keys and the fields that hold them.
export const INPUT_KEYS = /** @type {const} */ ([
  ['vklad', 'Edit1'], ['urok', 'Edit2'], ['obdobie', 'ComboBox1'], ['pocet', 'Edit3'],
]);

/**
 * The text with every lone surrogate replaced by U+FFFD, which the encoding
 * below cannot take.
 * @param {string} text
 */
export function wellFormed(text) {
  let result = '';
  let from = 0;
  for (let i = 0; i < text.length; i += 1) {
    const unit = text.charCodeAt(i);
    if (unit >= 0xd800 && unit <= 0xdbff) {
      const next = i + 1 < text.length ? text.charCodeAt(i + 1) : 0;
      if (next >= 0xdc00 && next <= 0xdfff) {
        i += 1;
        continue;
      }
    } else if (unit < 0xdc00 || unit > 0xdfff) {
      continue;
    }
    result += `${text.slice(from, i)}\ufffd`;
    from = i + 1;
  }
  return result + text.slice(from);
}

/**
 * The page's address with a fragment holding the texts.
 * @param {string} page the page's address; any fragment of it is dropped
 * @param {Object<string, string>} texts each field's text by the field's name
 * @param {string} decimal the decimal separator the texts are written with
 */
export function shareAddress(page, texts, decimal) {
  const encode = (/** @type {string} */ text) => encodeURIComponent(wellFormed(text));
  // A comma or a point stands as it is: both may stand in a fragment.
  const parts = [`v=${VERSION}`, `d=${encode(decimal).replace(/%2C/g, ',')}`];
  for (const [key, name] of INPUT_KEYS) parts.push(`${key}=${encode(texts[name])}`);
  return `${page.split('#')[0]}#${parts.join('&')}`;
}

/**
 * The texts a fragment holds, each field's by its name, with the separator they
 * were written with; null for a fragment that holds none (no fragment, another
 * version, a key missing or a value that does not decode).
 * @param {string} fragment location.hash, '#' included or not
 * @returns {{texts: Object<string, string>, decimal: string} | null}
 */
export function readFragment(fragment) {
  /** @type {Map<string, string>} */
  const values = new Map();
  for (const part of fragment.replace(/^#/, '').split('&')) {
    const equals = part.indexOf('=');
    if (equals < 0) continue;
    const key = part.slice(0, equals);
    if (values.has(key)) continue;
    try {
      values.set(key, decodeURIComponent(part.slice(equals + 1)));
    } catch (error) {
      return null;
    }
  }
  if (values.get('v') !== VERSION || !values.has('d')) return null;
  /** @type {Object<string, string>} */
  const texts = {};
  for (const [key, name] of INPUT_KEYS) {
    if (!values.has(key)) return null;
    texts[name] = values.get(key);
  }
  return { texts, decimal: values.get('d') };
}

/**
 * A number as the sharer's separator makes it (blanks and controls around it,
 * a sign, digits on either side of the separator or both, an exponent) written
 * with the opener's separator where the sharer's differs; any other text as it is.
 * @param {string} text
 * @param {string} from the sharer's separator
 * @param {string} to the opener's separator
 */
export function withSeparator(text, from, to) {
  if (from === to || from.length !== 1 || !/^[.,]$/.test(from)) return text;
  const separator = from === ',' ? ',' : '\\.';
  const number = new RegExp(
    `^[\\x01-\\x20]*[+-]?(\\d+${separator}\\d*|${separator}\\d+)([eE][+-]?\\d+)?[\\x01-\\x20]*$`);
  return number.test(text) ? text.replace(from, to) : text;
}
