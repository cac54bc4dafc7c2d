#!/usr/bin/env python3
"""Fills what needs no translator in the .ts files, then lists what is left to translate.

radioprog_en.ts: a text written in English is its own translation. radioprog_zh_CN.ts: a text
written in Chinese (the radio software's own messages) is its own translation. What is left: the
English meaning of each Chinese text (written after it, in brackets, so that the original still
shows) and the Chinese of each English text.

Usage: fill.py TS_FILE... ; exit status 1 while an entry is unfinished.
"""
import re
import sys
import xml.etree.ElementTree as ET

CONTROL = re.compile(r'[\x00-\x08\x0b-\x1f]')
CJK = re.compile(r'[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]')


def fill(path):
    tree = ET.parse(path)
    root = tree.getroot()
    language = root.get('language', '')
    own = (lambda text: not CJK.search(text)) if language.startswith('en') else (lambda text: bool(CJK.search(text)))
    left = []
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source_element = message.find('source')
            # lupdate keeps control characters as <byte value="xd"/> elements inside the text.
            source = ''.join(source_element.itertext())
            translation = message.find('translation')
            if translation is None or translation.get('type') != 'unfinished':
                continue
            if translation.text:
                continue  # a translator's draft: left for them to finish
            if own(source):
                # A translation cannot hold those bytes; the captions that begin with a line break
                # are shown trimmed anyway.
                translation.text = CONTROL.sub('', source)
                del translation.attrib['type']
            else:
                left.append((name, source))
    tree.write(path, encoding='utf-8', xml_declaration=True)
    return left


def main():
    unfinished = 0
    for path in sys.argv[1:]:
        for context, source in fill(path):
            unfinished += 1
            print('%s: %s: %r' % (path, context, source))
    if unfinished:
        print('%d unfinished entries: translate them (Qt Linguist, or by hand), then run this again.' % unfinished)
    return 1 if unfinished else 0


if __name__ == '__main__':
    sys.exit(main())
