#!/usr/bin/env python3
"""The page in a real browser, as the office uses it on a phone 390 and 360
px wide: log in, add an event due at DUE (hh:mm:ss) to the timetable Regular
and hear it ring; an event whose file is missing and whose output is not
connected is marked so; the clock ticks; Ring now, Stop All and Pause show at
once; the page redraws every 5 s without losing what is typed; a shift asks
first; a calendar entry is changed in place; a network output is added,
marked among the outputs and sent a test tone, and a wrong one is refused
with the machine's reason; nothing runs off the side;
and a browser that asks for German gets the page in German.

    page_test.py URL PASSWORD AUDIO_FILE DUE NAME MISSING_FILE

With TAVOLIN_PAGE_SHOTS set to a folder, screenshots are saved there.
Says each step on standard output; exits 1 with what went wrong."""

import os
import sys
import time

from selenium import webdriver
from selenium.common.exceptions import StaleElementReferenceException, TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import WebDriverWait


class Failed(Exception):
    pass


def step(text):
    print(text, flush=True)


def check(ok, what):
    if not ok:
        raise Failed(what)


def wait_for(driver, what, condition, timeout=20, seen=None):
    """Waits until condition(driver) is true, or fails saying what it saw."""
    try:
        return WebDriverWait(driver, timeout, poll_frequency=0.1,
                             ignored_exceptions=[StaleElementReferenceException]).until(condition)
    except TimeoutException:
        saw = seen(driver) if seen else driver.find_element(By.TAG_NAME, 'body').text
        raise Failed('waited %d s for %s; saw:\n%s' % (timeout, what, saw)) from None


def api(driver, method, path, body=None):
    """The API as a script in the logged-in page calls it."""
    return driver.execute_async_script('''
        const [method, path, body, done] = arguments;
        const headers = {'Content-Type': 'application/json', 'X-CSRF-Token': sessionStorage.getItem('csrf')};
        fetch(path, {method, headers, body: body === null ? undefined : JSON.stringify(body)})
          .then(async (r) => done({status: r.status, body: await r.json().catch(() => null)}),
                (e) => done({status: 0, body: String(e)}));''', method, path, body)


def event_named(driver, name):
    for t in api(driver, 'GET', '/api/timetables')['body']:
        for e in t['events']:
            if e['Name'] == name:
                return e
    raise Failed('no event "%s" in /api/timetables' % name)


def wait_for_redraw(driver):
    """Until the page has read everything again by itself (every 5 s)."""
    driver.execute_script('performance.clearResourceTimings()')
    wait_for(driver, 'the page to read the calendar again', lambda d: d.execute_script(
        "return performance.getEntriesByType('resource').some((e) => e.name.endsWith('/api/calendar'))"),
        timeout=8)
    time.sleep(0.3)  # drawn right after it is read


def row_of(driver, event_id):
    return driver.find_element(By.CSS_SELECTOR, "table[data-timetable='Regular'] tr[data-id='%d']" % event_id)


def text_of(driver, css):
    return driver.execute_script('const e = document.querySelector(arguments[0]); return e ? e.innerText : null', css)


# Every element shown that runs past either side of the window, and the page's
# own width against the window's.
FIT = '''
    const width = document.documentElement.clientWidth;
    const out = [];
    for (const e of document.querySelectorAll('body *')) {
      const r = e.getBoundingClientRect();
      if (!r.width || getComputedStyle(e).visibility === 'hidden') continue;
      if (r.right > width + 0.5 || r.left < -0.5)
        out.push(e.tagName + (e.id ? '#' + e.id : '') + (e.className ? '.' + e.className : '') +
                 ' ' + Math.round(r.left) + '..' + Math.round(r.right) + ' "' + (e.innerText || '').slice(0, 30) + '"');
    }
    return {width, inner: window.innerWidth, scroll: document.documentElement.scrollWidth, out: out.slice(0, 8)};'''


def check_fits(driver, width, where, shots):
    fit = driver.execute_script(FIT)
    step('at %s: window %d px, page %d px wide, %d px scrolled' % (where, fit['inner'], fit['width'], fit['scroll']))
    check(fit['inner'] == width, 'the window is %d px wide, not %d' % (fit['inner'], width))
    if shots:
        driver.save_screenshot(os.path.join(shots, where.replace(' ', '-') + '.png'))
    check(fit['scroll'] <= fit['width'] and not fit['out'],
          'at %s the page is %d px wide in a %d px window; beyond its edge: %s' %
          (where, fit['scroll'], fit['width'], fit['out']))


def set_width(driver, width, height=844):
    """A phone's screen: a headless window is never narrower than 500 px."""
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                           {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})


def full_page_shot(driver, where, shots):
    if not shots:
        return
    width = driver.execute_script('return window.innerWidth')
    set_width(driver, width, driver.execute_script('return document.documentElement.scrollHeight'))
    driver.save_screenshot(os.path.join(shots, where.replace(' ', '-') + '-whole.png'))
    set_width(driver, width)


def open_new_event(driver):
    driver.find_element(
        By.XPATH, "//table[@data-timetable='Regular']/following-sibling::div[1]/button[.='New event']").click()
    wait_for(driver, 'the event form', lambda d: d.find_element(By.ID, 'eventDialog').is_displayed())


def fill_event(driver, due, name, audio):
    driver.execute_script('arguments[0].value = arguments[1]', driver.find_element(By.ID, 'evTime'), due)
    driver.find_element(By.ID, 'evName').send_keys(name)
    driver.find_element(By.ID, 'evFile').send_keys(audio)
    for day in ('Sat', 'Sun'):  # every day, whatever today is
        box = driver.find_element(By.ID, 'ev' + day)
        if not box.is_selected():
            box.click()


class Page:
    """What the steps share: the browser and what the command line gave."""

    def __init__(self, driver, due, name, audio, missing, shots):
        self.driver, self.due, self.name, self.audio, self.missing, self.shots = driver, due, name, audio, missing, shots
        hours = int(due.split(':')[0])
        self.later = hours < 12  # so that neither the yard bell nor the shift passes midnight
        self.bell = self.yard = None


def log_in(p, password):
    d = p.driver
    wait_for(d, 'the login', lambda d: d.find_element(By.ID, 'password').is_displayed())
    d.find_element(By.ID, 'password').send_keys(password)
    d.find_element(By.CSS_SELECTOR, '#loginForm button[type=submit]').click()
    wait_for(d, 'the page after logging in', lambda d: d.find_element(By.ID, 'app').is_displayed())
    step('logged in')


def add_the_bell(p):
    """The form offers the machine's outputs to tick, nothing to type."""
    d = p.driver
    # Each offered by what the event will keep of it: its id, or its name without one.
    connected = sorted(o.get('id') or o['name'] for o in api(d, 'GET', '/api/status')['body']['outputs'] if o['connected'])
    check(connected, 'the sound server shows no output')
    open_new_event(d)
    offered = d.execute_script('''return [...document.querySelectorAll('#evOutputs input')]
        .filter((i) => i.type === 'checkbox' && i.value).map((i) => i.value).sort()''')
    typed = d.execute_script('''return [...document.querySelectorAll('#evOutputs textarea, #evOutputs input')]
        .filter((i) => i.type !== 'checkbox').length''')
    fill_event(d, p.due, p.name, p.audio)
    d.find_element(By.ID, 'eventSave').click()
    regular = "table[data-timetable='Regular'] tbody"
    wait_for(d, 'the event listed', lambda d: p.name in (text_of(d, regular) or ''))
    p.bell = event_named(d, p.name)
    check(offered == connected and not typed, 'the form offers %s (and %d fields to type in), the machine has %s'
          % (offered, typed, connected))
    step('added')


def mark_missing_file_and_unknown_output(p):
    """An event an hour away whose file is not there: said when it is saved,
    and marked in its row; then given an output the machine does not have,
    as an old file or a script may give it."""
    d = p.driver
    hours, minutes, seconds = map(int, p.due.split(':'))
    open_new_event(d)
    fill_event(d, '%02d:%02d:%02d' % (hours + 1 if p.later else hours - 1, minutes, seconds), 'Yard bell', p.missing)
    d.find_element(By.ID, 'eventSave').click()
    wait_for(d, 'the saved event with a missing file to be told',
             lambda d: 'does not exist' in (text_of(d, '#message') or ''), timeout=3)
    p.yard = event_named(d, 'Yard bell')
    wait_for(d, 'the missing file marked in its row', lambda d: 'does not exist' in row_of(d, p.yard['id']).text,
             timeout=3)
    answer = api(d, 'PUT', '/api/events/%d' % p.yard['id'], {'Outputs': ['Yard Speakers']})
    check(answer['status'] == 200, 'PUT of the output answered %s' % answer)
    wait_for(d, 'the output marked as not connected',
             lambda d: 'Yard Speakers (not connected)' in row_of(d, p.yard['id']).text, timeout=7)
    row_of(d, p.yard['id']).find_element(By.XPATH, ".//button[.='Edit']").click()
    ticked = d.execute_script('''return [...document.querySelectorAll('#evOutputs label')]
        .filter((l) => l.querySelector('input').checked).map((l) => l.innerText.trim())''')
    note = text_of(d, '#evFileMissing') or ''
    d.find_element(By.ID, 'eventCancel').click()
    check(ticked == ['Yard Speakers (not connected)'], 'the form ticks %s for the yard bell' % ticked)
    check('does not exist' in note, 'the form says "%s" of the file' % note)
    step('missing file and unknown output marked')


def hear_it_ring(p):
    d = p.driver
    wait_for(d, 'the bell to ring and end', lambda d: any(
        p.name in row.text and 'Rang' in row.text for row in d.find_elements(By.CSS_SELECTOR, '#history tbody tr'))
        and not event_named(d, p.name).get('Playing'), timeout=40)
    step('rang')


def see_the_clock_tick(p):
    """Each second, between the redraws 5 s apart."""
    d = p.driver
    wait_for_redraw(d)
    shown = set()
    for _ in range(4):
        shown.add(d.find_element(By.ID, 'clock').text)
        time.sleep(1.05)
    check(len(shown) >= 3, 'in 4 s the clock showed only %s' % sorted(shown))
    step('the clock ticks')


def ring_now_and_stop_all(p):
    """Shown at once: long before the next redraw, and while the bell (4 s)
    would still play."""
    d = p.driver
    wait_for_redraw(d)
    clicked = time.monotonic()
    row_of(d, p.bell['id']).find_element(By.XPATH, ".//button[.='Ring now']").click()
    wait_for(d, 'the bell shown playing', lambda d: '▶' in row_of(d, p.bell['id']).text
             and p.name in d.find_element(By.ID, 'playing').text, timeout=2)
    shown = time.monotonic() - clicked
    if p.shots:
        d.save_screenshot(os.path.join(p.shots, '390-px-playing.png'))
    clicked = time.monotonic()
    d.find_element(By.ID, 'stopAll').click()
    wait_for(d, 'the bell shown stopped', lambda d: '▶' not in row_of(d, p.bell['id']).text
             and not d.find_element(By.ID, 'playing').is_displayed(), timeout=2)
    step('ring now shown in %.1f s, stop all in %.1f s' % (shown, time.monotonic() - clicked))


def pause(p):
    d = p.driver
    look = '''const s = getComputedStyle(document.getElementById('state'));
              return [s.backgroundColor, s.color, s.borderColor].join(' ')'''
    running = d.execute_script(look)
    d.find_element(By.ID, 'pause').click()
    wait_for(d, 'Paused', lambda d: 'Paused' in d.find_element(By.ID, 'state').text, timeout=2)
    paused = d.execute_script(look)
    check(running != paused, 'Paused looks as Running does: %s' % paused)
    step('paused')


def shift_by_what_was_typed(p):
    """The minutes typed stay through a redraw, and the shift asks first."""
    d = p.driver
    box = "input[aria-label='Minutes to shift Regular by']"
    field = d.find_element(By.CSS_SELECTOR, box)
    field.click()
    field.send_keys(Keys.CONTROL, 'a')
    shift = '30' if p.later else '-30'
    field.send_keys(shift)
    wait_for_redraw(d)
    now = d.execute_script('''const e = document.querySelector(arguments[0]);
        return [e.value, document.activeElement === e]''', box)
    check(now == [shift, True], 'after a redraw the minutes box holds %s (focused: %s)' % tuple(now))
    d.find_element(By.XPATH, "//table[@data-timetable='Regular']/following-sibling::div[1]//button[starts-with(., 'Shift')]").click()
    asked = wait_for(d, 'the shift to ask first', expected_conditions.alert_is_present(), timeout=3).text
    d.switch_to.alert.accept()
    check('Regular' in asked and '30' in asked, 'the shift asks "%s"' % asked)
    moved = (p.bell['TimeSeconds'] + (1800 if p.later else -1800)) % 86400
    wait_for(d, 'the event moved by %s minutes' % shift,
             lambda d: event_named(d, p.name)['TimeSeconds'] == moved, timeout=5,
             seen=lambda d: str(event_named(d, p.name)) + '\n' + d.find_element(By.ID, 'message').text)
    step('shifted by what was typed')


def change_a_day_off(p):
    """In place: the form says so, and keeps saying so through a redraw."""
    d = p.driver
    d.execute_script('arguments[0].value = arguments[1]', d.find_element(By.ID, 'entryFrom'), '2031-01-10')
    d.find_element(By.ID, 'entryName').send_keys('Inspection', Keys.RETURN)
    calendar = '#calendar tbody'
    wait_for(d, 'the day off listed', lambda d: 'Inspection' in (text_of(d, calendar) or ''))
    twice = d.execute_script('''const ids = [...document.querySelectorAll('[id]')].map((e) => e.id);
        return ids.filter((id, i) => ids.indexOf(id) !== i)''')
    check(not twice, 'ids used twice: %s' % twice)
    d.find_element(By.XPATH, "//table[@id='calendar']//tr[td[.='Inspection']]//button[.='Edit']").click()
    submit = '#newEntry button[type=submit]'
    check('Save' in text_of(d, submit), 'editing the day off, the button says "%s"' % text_of(d, submit))
    field = d.find_element(By.ID, 'entryName')
    field.send_keys(' day')
    wait_for_redraw(d)
    check(field.get_attribute('value') == 'Inspection day' and 'Save' in text_of(d, submit),
          'after a redraw the form holds "%s" with "%s"' % (field.get_attribute('value'), text_of(d, submit)))
    field.send_keys(Keys.RETURN)
    wait_for(d, 'the day off renamed', lambda d: 'Inspection day' in (text_of(d, calendar) or ''))
    entries = [(e['Type'], e['From'], e['Name']) for e in api(d, 'GET', '/api/calendar')['body']]
    check(entries == [('DayOff', '2031-01-10', 'Inspection day')], 'the calendar holds %s' % entries)
    check(text_of(d, submit) == 'Add', 'after saving the button says "%s"' % text_of(d, submit))
    step('calendar entry changed')


def fill_network_output(driver, fields):
    for field, value in fields.items():
        box = driver.find_element(By.ID, field)
        if box.tag_name == 'select':
            driver.execute_script('arguments[0].value = arguments[1]', box, value)
        else:
            box.clear()
            box.send_keys(value)
    driver.find_element(By.ID, 'networkSubmit').click()


def clear_network_form(driver):
    for field in ('netName', 'netAddress', 'netPort'):
        driver.find_element(By.ID, field).clear()


def network_outputs(p):
    """A network output added through the form: listed as ready, saved as
    typed, among the machine's outputs marked as a network one, offered to
    events, and sent a test tone; one the machine refuses is told why, and
    not added."""
    d = p.driver
    table = '#networkOutputs tbody'
    fill_network_output(d, {'netName': 'Building B', 'netAddress': '239.255.0.1', 'netPort': '50000',
                            'netCodec': 'G722', 'netInterface': '127.0.0.1', 'netDelay': '40'})
    wait_for(d, 'the network output listed as ready', lambda d: 'Building B' in (text_of(d, table) or '')
             and 'Ready to send' in text_of(d, table), timeout=5,
             seen=lambda d: (text_of(d, '#network') or '') + '\n' + (text_of(d, '#message') or ''))
    declared = api(d, 'GET', '/api/network-outputs')['body']['outputs']
    check([(o['Name'], o['Address'], o['Port'], o['Codec'], o['Interface'], o['DelayMs'], o.get('TTL')) for o in declared]
          == [('Building B', '239.255.0.1', '50000', 'G722', '127.0.0.1', '40', None)],
          'the machine holds %s' % declared)
    check(not d.find_element(By.ID, 'netName').get_attribute('value'), 'the form is emptied once added')
    # Listed by the machine among its outputs once its audio library has it.
    wait_for(d, 'the network output among the outputs, marked', lambda d: any(
        'Building B' in li.text and li.find_elements(By.CSS_SELECTOR, '.tag')
        for li in d.find_elements(By.CSS_SELECTOR, '#outputs li')), timeout=15,
        seen=lambda d: text_of(d, '#outputs'))
    kinds = {o['name']: o['kind'] for o in api(d, 'GET', '/api/status')['body']['outputs']}
    check(kinds.get('Building B') == 'network' and 'local' in kinds.values(), 'the status says %s' % kinds)
    open_new_event(d)
    offered = d.execute_script("""return [...document.querySelectorAll('#evOutputs label')]
        .filter((l) => l.querySelector('input').value).map((l) => l.innerText.trim())""")
    d.find_element(By.ID, 'eventCancel').click()
    check('Building B (network)' in offered, 'the event form offers %s' % offered)
    row = d.find_element(By.XPATH, "//table[@id='networkOutputs']//tr[td[.='Building B']]")
    row.find_element(By.XPATH, ".//button[.='Test tone']").click()
    wait_for(d, 'the test tone told', lambda d: 'test tone plays on Building B' in (text_of(d, '#message') or ''),
             timeout=5, seen=lambda d: text_of(d, '#message'))
    fill_network_output(d, {'netName': 'Gym', 'netAddress': '192.168.1.20', 'netPort': '50000'})
    wait_for(d, 'the refusal told', lambda d: text_of(d, '#networkError'), timeout=5)
    said = text_of(d, '#networkError')
    check('Gym: 192.168.1.20 is not a multicast address' in said, 'the refusal says %r' % said)
    check([o['Name'] for o in api(d, 'GET', '/api/network-outputs')['body']['outputs']] == ['Building B'],
          'a refused output is not added')
    if p.shots:  # the whole section, in a window as tall as the page
        width = d.execute_script('return window.innerWidth')
        set_width(d, width, d.execute_script('return document.documentElement.scrollHeight'))
        d.find_element(By.ID, 'network').screenshot(os.path.join(p.shots, 'network-outputs.png'))
        set_width(d, width)
    clear_network_form(d)
    step('network output added, marked, sent a tone; a wrong one refused')


def fit(p):
    """At 390 px, then 360 px after a redraw, with the event form open too."""
    d = p.driver
    for width in (390, 360):
        if width != 390:
            set_width(d, width)
            wait_for_redraw(d)
        check_fits(d, width, '%d px' % width, p.shots)
        full_page_shot(d, '%d px' % width, p.shots)
        row_of(d, p.yard['id']).find_element(By.XPATH, ".//button[.='Edit']").click()
        try:
            check_fits(d, width, '%d px event form' % width, p.shots)
        finally:
            d.find_element(By.ID, 'eventCancel').click()
    step('fits 390 and 360 px')


def in_german(p, url, password):
    """A browser that asks for German gets the page in German, with German
    weekdays, and it fits 360 px, through a redraw too."""
    d = browser('de-DE,de')
    try:
        set_width(d, 360)
        d.get(url)
        # A wrong password is told in German too.
        wait_for(d, 'the login', lambda d: d.find_element(By.ID, 'password').is_displayed())
        d.find_element(By.ID, 'password').send_keys('not the password')
        d.find_element(By.CSS_SELECTOR, '#loginForm button[type=submit]').click()
        wait_for(d, 'the wrong password told', lambda d: text_of(d, '#loginError'))
        check(text_of(d, '#loginError') == 'Das Passwort ist falsch.',
              'a wrong password is told in German: %r' % text_of(d, '#loginError'))
        d.find_element(By.ID, 'password').clear()
        log_in(Page(d, p.due, p.name, p.audio, p.missing, p.shots), password)
        wait_for(d, 'the events listed', lambda d: 'Yard bell' in (text_of(d, "table[data-timetable='Regular']") or ''))
        said = d.execute_script('''return [document.documentElement.lang, document.getElementById('run').innerText,
            document.querySelector('#newEntry button[type=submit]').innerText,
            document.querySelector('.timetable h3').innerText]''')
        check(said == ['de', 'Starten', 'Hinzufügen', 'Regulär'],
              'a German browser gets lang, Run, Add and the Regular timetable as %s' % said)
        # What the machine itself says, as the window says it in German: the
        # reason the yard's bell, its file missing, could not ring by hand.
        check(api(d, 'POST', '/api/events/%d/ring' % p.yard['id'])['status'] == 200, 'the yard bell rung by hand')
        history = wait_for(d, "the yard bell's failure in the history, its reason in German",
                           lambda d: 'existiert nicht' in (text_of(d, '#history tbody') or '')
                           and text_of(d, '#history tbody'))
        check('does not exist' not in history, "the history's reasons are said in German: %r" % history)
        outputs = text_of(d, '#outputs') or ''
        check('Standardausgabe' in outputs and 'Default output' not in outputs,
              'the default output is named in German: %r' % outputs)
        lacking = d.execute_script('''const all = Object.keys(TEXTS.de);
            return Object.entries(TEXTS).map(([l, texts]) => [l, all.filter((k) => !(k in texts))]).filter(([, m]) => m.length)''')
        check(not lacking, 'languages lacking texts that German has: %s' % lacking)
        # The machine's refusal of a network output, in German.
        fill_network_output(d, {'netName': 'Turnhalle', 'netAddress': '192.168.1.20', 'netPort': '50000'})
        wait_for(d, 'the refusal told', lambda d: text_of(d, '#networkError'), timeout=5)
        check(text_of(d, '#networkError') ==
              'Turnhalle: 192.168.1.20 ist keine Multicast-Adresse (224.0.0.0 bis 239.255.255.255)',
              'the refusal is told in German: %r' % text_of(d, '#networkError'))
        check('Sendebereit' in (text_of(d, '#networkOutputs') or '') and 'Netzwerk' in (text_of(d, '#outputs') or ''),
              'the network outputs are shown in German: %r' % text_of(d, '#network'))
        clear_network_form(d)
        row_of(d, p.yard['id']).find_element(By.XPATH, ".//button[.='Ändern']").click()
        days = d.execute_script("return [...document.querySelectorAll('#eventForm fieldset')[0].querySelectorAll('label')]"
                                ".map((l) => l.innerText.trim())")
        check(days == ['Mo', 'Di', 'Mi', 'Do', 'Fr', 'Sa', 'So'], 'the German form names the days %s' % days)
        check_fits(d, 360, '360 px German event form', p.shots)
        d.find_element(By.ID, 'eventCancel').click()
        wait_for_redraw(d)
        check_fits(d, 360, '360 px German', p.shots)
        full_page_shot(d, '360 px German', p.shots)
    finally:
        d.quit()
    step('in German')


def browser(languages):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--no-sandbox', '--disable-dev-shm-usage', '--disable-gpu',
                     '--window-size=500,900', '--lang=' + languages.split(',')[0]):
        options.add_argument(argument)
    options.add_experimental_option('prefs', {'intl.accept_languages': languages})
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.set_script_timeout(10)
    return driver


def main():
    url, password, audio, due, name, missing = sys.argv[1:7]
    shots = os.environ.get('TAVOLIN_PAGE_SHOTS')
    driver = browser('en-US,en')
    set_width(driver, 390)
    p = Page(driver, due, name, audio, missing, shots)
    try:
        driver.get(url)
        log_in(p, password)
        for each in (add_the_bell, mark_missing_file_and_unknown_output, hear_it_ring, see_the_clock_tick,
                     ring_now_and_stop_all, pause, shift_by_what_was_typed, change_a_day_off, network_outputs, fit):
            each(p)
        in_german(p, url, password)
    except Failed as e:
        print('FAILED: %s' % e, flush=True)
        if shots:
            driver.save_screenshot(os.path.join(shots, 'failed.png'))
        raise SystemExit(1) from e
    finally:
        driver.quit()


if __name__ == '__main__':
    main()
