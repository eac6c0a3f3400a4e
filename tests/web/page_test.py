#!/usr/bin/env python3
"""The page in a real browser: log in, add an event due at DUE (hh:mm:ss) to
the timetable Regular, see it listed, see the history say it rang, pause;
add a day off and rename it.

    page_test.py URL PASSWORD AUDIO_FILE DUE NAME

Says each step on standard output; exits 1 with what went wrong."""

import sys
import time

from selenium import webdriver
from selenium.common.exceptions import StaleElementReferenceException, TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support import expected_conditions as seen
from selenium.webdriver.support.ui import WebDriverWait


def main():
    url, password, audio, due, name = sys.argv[1:6]
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--no-sandbox', '--disable-dev-shm-usage', '--disable-gpu',
                     '--window-size=412,915'):  # a phone's screen
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    wait = WebDriverWait(driver, 20)
    try:
        driver.get(url)
        wait.until(seen.visibility_of_element_located((By.ID, 'password'))).send_keys(password)
        driver.find_element(By.CSS_SELECTOR, '#loginForm button[type=submit]').click()
        wait.until(seen.visibility_of_element_located((By.ID, 'app')))
        print('logged in', flush=True)

        new = wait.until(seen.element_to_be_clickable(
            (By.XPATH, "//table[@data-timetable='Regular']/following-sibling::div[1]/button[.='New event']")))
        new.click()
        wait.until(seen.visibility_of_element_located((By.ID, 'eventDialog')))
        driver.execute_script('arguments[0].value = arguments[1]', driver.find_element(By.ID, 'evTime'), due)
        driver.find_element(By.ID, 'evName').send_keys(name)
        driver.find_element(By.ID, 'evFile').send_keys(audio)
        for day in ('Sat', 'Sun'):  # every day, whatever today is
            box = driver.find_element(By.ID, 'ev' + day)
            if not box.is_selected():
                box.click()
        driver.find_element(By.ID, 'eventSave').click()
        wait.until(seen.text_to_be_present_in_element(
            (By.CSS_SELECTOR, "table[data-timetable='Regular'] tbody"), name))
        print('added', flush=True)

        # The page reads the history again every five seconds.
        # The page draws its tables afresh as it reads them: a row may go
        # while it is being read.
        WebDriverWait(driver, 40, ignored_exceptions=[StaleElementReferenceException]).until(lambda d: any(
            name in row.text and 'Rang' in row.text
            for row in d.find_elements(By.CSS_SELECTOR, '#history tbody tr')))
        print('rang', flush=True)

        driver.find_element(By.ID, 'pause').click()
        wait.until(seen.text_to_be_present_in_element((By.ID, 'state'), 'Paused'))
        print('paused', flush=True)

        set_value = 'arguments[0].value = arguments[1]'
        driver.execute_script(set_value, driver.find_element(By.ID, 'entryFrom'), '2031-01-10')
        # Enter in a field sends its form, as a click on its button would; the
        # page may move under a click while it redraws.
        driver.find_element(By.ID, 'entryName').send_keys('Inspection', Keys.RETURN)
        calendar = (By.CSS_SELECTOR, '#calendar tbody')
        wait.until(seen.text_to_be_present_in_element(calendar, 'Inspection'))
        wait.until(seen.element_to_be_clickable(
            (By.XPATH, "//table[@id='calendar']//tr[td[.='Inspection']]//button[.='Edit']"))).click()
        field = driver.find_element(By.ID, 'entryName')
        field.clear()
        field.send_keys('Inspection day', Keys.RETURN)
        wait.until(seen.text_to_be_present_in_element(calendar, 'Inspection day'))
        if len(driver.find_elements(By.CSS_SELECTOR, '#calendar tbody tr')) != 1:
            print('the entry was added again instead of changed', flush=True)
            raise SystemExit(1)
        print('calendar entry changed', flush=True)
    except TimeoutException as e:
        print('timed out; the page shows:\n' + driver.find_element(By.TAG_NAME, 'body').text, flush=True)
        raise SystemExit(1) from e
    finally:
        driver.quit()


if __name__ == '__main__':
    main()
