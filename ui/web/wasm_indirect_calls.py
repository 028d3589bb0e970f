"""Rewrites a linked WebAssembly module so that every indirect call (a call
through a function pointer or a virtual function) is made by a small function
of its own: the call site itself becomes a direct call to it.

WebKit's WebAssembly interpreter (Safari, every browser on an iPhone or iPad;
WebKitGTK 2.50 alike) does not hand an exception thrown in the callee of an
indirect call to the try block or the destructors around that call: the error
runs past its catch into std::terminate. Around a direct call it is caught, and
the added function has no try block of its own to miss. The module behaves as
before in every engine; each call through a pointer costs one direct call more.

    wasm_indirect_calls.py <module.wasm>   (rewritten in place, after the link)
"""

import os
import sys

CODE, FUNCTION, IMPORT, TYPE = 10, 3, 2, 1


class Reader:
    def __init__(self, data, position=0):
        self.data, self.position = data, position

    def byte(self):
        self.position += 1
        return self.data[self.position - 1]

    def unsigned(self):
        result = shift = 0
        while True:
            byte = self.byte()
            result |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                return result

    def signed(self):
        while self.byte() >= 0x80:
            pass

    def skip(self, count):
        self.position += count

    def name(self):
        self.skip(self.unsigned())

    def block_type(self):
        if self.data[self.position] in (0x40, 0x7F, 0x7E, 0x7D, 0x7C, 0x7B, 0x70, 0x6F):
            self.skip(1)
        else:
            self.signed()


def unsigned_bytes(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def sections(data):
    reader = Reader(data, 8)
    while reader.position < len(data):
        kind = reader.byte()
        size = reader.unsigned()
        yield kind, reader.position, reader.position + size
        reader.skip(size)


def parameter_counts(data, start):
    reader = Reader(data, start)
    counts = []
    for _ in range(reader.unsigned()):
        assert reader.byte() == 0x60
        parameters = reader.unsigned()
        reader.skip(parameters)
        reader.skip(reader.unsigned())
        counts.append(parameters)
    return counts


def imported_functions(data, start):
    reader = Reader(data, start)
    functions = 0
    for _ in range(reader.unsigned()):
        reader.name()
        reader.name()
        kind = reader.byte()
        if kind == 0:
            reader.unsigned()
            functions += 1
        elif kind == 1:
            reader.byte()
            flags = reader.unsigned()
            reader.unsigned()
            if flags & 1:
                reader.unsigned()
        elif kind == 2:
            flags = reader.unsigned()
            reader.unsigned()
            if flags & 1:
                reader.unsigned()
        elif kind == 3:
            reader.skip(2)
        elif kind == 4:
            reader.byte()
            reader.unsigned()
    return functions


def rewrite_body(body, thunk_index):
    """The function body with each call_indirect replaced by a call of the thunk
    for its type (thunk_index(type) gives the thunk's function index)."""
    reader = Reader(body)
    for _ in range(reader.unsigned()):
        reader.unsigned()
        reader.byte()
    out = bytearray(body[:reader.position])
    while reader.position < len(body):
        start = reader.position
        opcode = reader.byte()
        if opcode == 0x11:
            type_index = reader.unsigned()
            assert reader.unsigned() == 0, 'one table only'
            out += b'\x10' + unsigned_bytes(thunk_index(type_index))
            continue
        if opcode in (0x02, 0x03, 0x04, 0x06):
            reader.block_type()
        elif opcode in (0x07, 0x08, 0x09, 0x0C, 0x0D, 0x10, 0x18, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0xD2):
            reader.unsigned()
        elif opcode == 0x0E:
            for _ in range(reader.unsigned() + 1):
                reader.unsigned()
        elif opcode == 0x1C:
            reader.skip(reader.unsigned())
        elif 0x28 <= opcode <= 0x3E:
            reader.unsigned()
            reader.unsigned()
        elif opcode in (0x3F, 0x40, 0xD0):
            reader.skip(1)
        elif opcode in (0x41, 0x42):
            reader.signed()
        elif opcode == 0x43:
            reader.skip(4)
        elif opcode == 0x44:
            reader.skip(8)
        elif opcode == 0xFC:
            sub = reader.unsigned()
            if sub in (8, 12, 14):
                reader.unsigned()
                reader.unsigned()
            elif sub in (9, 10, 11, 13, 15, 16, 17):
                reader.unsigned()
                if sub == 10:
                    reader.unsigned()
        elif opcode in (0x00, 0x01, 0x05, 0x0B, 0x0F, 0x19, 0x1A, 0x1B, 0xD1) or 0x45 <= opcode <= 0xC4:
            pass
        else:
            raise ValueError(f'opcode 0x{opcode:02x} at {start} is not known here')
        out += body[start:reader.position]
    return bytes(out)


def thunk_body(type_index, parameters):
    code = b''.join(b'\x20' + unsigned_bytes(i) for i in range(parameters + 1))
    code += b'\x11' + unsigned_bytes(type_index) + b'\x00\x0b'
    return b'\x00' + code


def rewrite(data):
    found = {kind: (start, end) for kind, start, end in sections(data)}
    counts = parameter_counts(data, found[TYPE][0])
    imports = imported_functions(data, found[IMPORT][0]) if IMPORT in found else 0
    reader = Reader(data, found[FUNCTION][0])
    function_types = [reader.unsigned() for _ in range(reader.unsigned())]
    thunks = {}  # the called type -> the function index of its thunk, in order of first use

    def thunk_index(type_index):
        if type_index not in thunks:
            thunks[type_index] = imports + len(function_types) + len(thunks)
        return thunks[type_index]

    reader = Reader(data, found[CODE][0])
    bodies = []
    for _ in range(reader.unsigned()):
        size = reader.unsigned()
        bodies.append(rewrite_body(data[reader.position:reader.position + size], thunk_index))
        reader.skip(size)
    # A thunk takes the callee's arguments and then its index in the table: a type of its own.
    type_reader = Reader(data, found[TYPE][0])
    type_count = type_reader.unsigned()
    types = bytearray(data[type_reader.position:found[TYPE][1]])
    thunk_types = []
    for type_index in thunks:
        entry = Reader(data, found[TYPE][0])
        entry.unsigned()
        for _ in range(type_index):
            entry.byte()
            entry.skip(entry.unsigned())
            entry.skip(entry.unsigned())
        entry.byte()
        parameters = entry.unsigned()
        parameter_types = data[entry.position:entry.position + parameters]
        entry.skip(parameters)
        results = entry.unsigned()
        result_types = data[entry.position:entry.position + results]
        types += (b'\x60' + unsigned_bytes(parameters + 1) + parameter_types + b'\x7f'
                  + unsigned_bytes(results) + result_types)
        thunk_types.append(type_count + len(thunk_types))
    bodies += [thunk_body(type_index, counts[type_index]) for type_index in thunks]
    new = {
        TYPE: unsigned_bytes(type_count + len(thunks)) + bytes(types),
        FUNCTION: unsigned_bytes(len(function_types) + len(thunks))
        + b''.join(unsigned_bytes(t) for t in function_types + thunk_types),
        CODE: unsigned_bytes(len(bodies)) + b''.join(unsigned_bytes(len(body)) + body for body in bodies),
    }
    out = bytearray(data[:8])
    for kind, start, end in sections(data):
        content = new.get(kind, data[start:end])
        out += bytes([kind]) + unsigned_bytes(len(content)) + content
    return bytes(out), len(thunks)


def main():
    module = sys.argv[1]
    with open(module, 'rb') as file:
        data, kinds = rewrite(file.read())
    with open(module, 'wb') as file:
        file.write(data)
    print(f'{os.path.basename(module)}: indirect calls of {kinds} types made by functions of their own')


if __name__ == '__main__':
    main()
