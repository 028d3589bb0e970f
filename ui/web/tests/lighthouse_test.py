"""Lighthouse on the built page, as the web measures pages: the site served
from 127.0.0.1, audited in Debian's chromium on a phone (Lighthouse's default,
with its simulated slow network and processor) and on a desktop. Fails when
accessibility, best practices or SEO score below 100 in either, naming each
audit that failed; prints the performance scores and the paint timings, which
it does not judge. Lighthouse comes pinned from this folder's node_modules
(scripts/install-deps.sh).

    /usr/bin/python3 lighthouse_test.py <built site folder> [--json-folder F]
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

from browser import CHROMIUM, HERE, NODE, PageServer

LIGHTHOUSE = os.path.join(HERE, 'node_modules', 'lighthouse', 'cli', 'index.js')
GATED = ('accessibility', 'best-practices', 'seo')
TIMINGS = ('first-contentful-paint', 'largest-contentful-paint', 'speed-index', 'total-blocking-time',
           'cumulative-layout-shift')
FORM_FACTORS = {'mobile': [], 'desktop': ['--preset=desktop']}


def audit(url, form_factor, folder):
    """Lighthouse's report of the page, as a dictionary."""
    report = os.path.join(folder, f'lighthouse-{form_factor}.json')
    profile = tempfile.mkdtemp(prefix='sporenie-lighthouse-')
    try:
        # As root, chromium starts only without its sandbox.
        flags = f'--headless=new --no-sandbox --disable-gpu --user-data-dir={profile}'
        subprocess.run([NODE, LIGHTHOUSE, url, *FORM_FACTORS[form_factor], '--quiet', '--output=json',
                        f'--output-path={report}', f'--chrome-flags={flags}', '--max-wait-for-load=60000'],
                       check=True, env=dict(os.environ, CHROME_PATH=CHROMIUM), timeout=600)
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    with open(report, encoding='utf-8') as file:
        return json.load(file)


def failed_audits(report, category):
    """The audits of a category that count towards its score and did not pass."""
    failed = []
    for reference in report['categories'][category]['auditRefs']:
        result = report['audits'][reference['id']]
        if reference['weight'] > 0 and result['score'] is not None and result['score'] < 1:
            failed.append(f'{reference["id"]} ({result["title"]}): {result.get("displayValue", "")}'.rstrip(': '))
    return failed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('--json-folder', help='keeps the two reports there')
    arguments = parser.parse_args()
    folder = arguments.json_folder or tempfile.mkdtemp(prefix='sporenie-lighthouse-reports-')
    server = PageServer(os.path.abspath(arguments.site))
    failures = []
    try:
        for form_factor in FORM_FACTORS:
            report = audit(server.url, form_factor, folder)
            if report.get('runtimeError'):
                failures.append(f'{form_factor}: {report["runtimeError"]}')
                continue
            scores = {category: round(result['score'] * 100) for category, result in report['categories'].items()}
            print(f'Lighthouse {report["lighthouseVersion"]}, {form_factor}: '
                  + ', '.join(f'{category} {score}' for category, score in scores.items()))
            for timing in TIMINGS:
                print(f'  {timing}: {report["audits"][timing]["displayValue"]}')
            for category in GATED:
                if scores[category] < 100:
                    failures.append(f'{form_factor} {category} {scores[category]}: '
                                    + '; '.join(failed_audits(report, category)))
            for category in ('performance',):
                for failed in failed_audits(report, category):
                    print(f'  performance, not passed: {failed}')
    finally:
        server.stop()
        if not arguments.json_folder:
            shutil.rmtree(folder, ignore_errors=True)
    for failure in failures:
        print(f'FAILED {failure}')
    print(f'lighthouse: {len(FORM_FACTORS) * len(GATED) - len(failures)} passed, {len(failures)} failed')
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
